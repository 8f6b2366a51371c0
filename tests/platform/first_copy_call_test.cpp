#include "platform/first_copy_call.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <QDir>
#include <QProcess>
#include <QStandardPaths>
#include <QStringList>
#include <algorithm>
#include <cstring>
#include <functional>
#include <vector>

#include "support/qt_wait.h"
#include "support/scratch_folder.h"

namespace discora {
namespace {

using Call = FirstCopyListener::Call;

class FirstCopyCall : public ::testing::Test {
  protected:
    FirstCopyCall() : fd(::open(folder.Path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {}
    ~FirstCopyCall() override { ::close(fd); }

    // A caller of its own making, connected to the socket: -1 when the connection is refused.
    UniqueFd Connect() const {
        UniqueFd socket(::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0));
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        const std::string path = folder / "discora.sock";
        std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
        if (::connect(socket.Get(), reinterpret_cast<const sockaddr*>(&address), sizeof address))
            return UniqueFd();
        return socket;
    }

    // True once the listener has hung up on the caller.
    static bool HungUp(const UniqueFd& caller) {
        char byte;
        return ::recv(caller.Get(), &byte, 1, MSG_DONTWAIT) == 0;
    }

    test::ScratchFolder folder;
    int fd;
};

TEST_F(FirstCopyCall, TheRunningCopyHearsEachCall) {
    EXPECT_FALSE(CallFirstCopy(fd)) << "nobody listens yet";
    test::WriteBytes(folder / "discora.sock", "left by a crashed copy");

    std::vector<Call> calls;
    FirstCopyListener listener(fd, [&](const Call& file) { calls.push_back(file); });
    ASSERT_TRUE(listener.IsListening());
    const std::vector<Call> sent = {std::nullopt,
                                    QString::fromUtf8("/home/pl\u00e4yer/My games/end game.dsc"),
                                    QString(), QString("game.dsc")};
    for (const Call& call : sent) EXPECT_TRUE(CallFirstCopy(fd, call));
    ASSERT_TRUE(WaitUntil([&] { return calls.size() == sent.size(); }));
    EXPECT_EQ(calls, sent) << "each call with what it passed on, the empty name too";

    // Earlier versions sent the name alone, and a stray zero byte is no name.
    for (const char* bytes : {"/games/old.dsc", "/games/a\0b.dsc"}) {
        const UniqueFd caller = Connect();
        ASSERT_TRUE(caller.IsOpen());
        ASSERT_EQ(::write(caller.Get(), bytes, 14), 14);
    }
    ASSERT_TRUE(WaitUntil([&] { return calls.size() == sent.size() + 1; }));
    EXPECT_EQ(calls.back(), Call(QString("/games/old.dsc")));
    RunEventsFor(100);
    EXPECT_EQ(calls.size(), sent.size() + 1);
}

TEST_F(FirstCopyCall, TheSocketIsTheOwnersAlone) {
    FirstCopyListener listener(fd, [](const Call&) {});
    ASSERT_TRUE(listener.IsListening());
    struct stat st {};
    ASSERT_EQ(::lstat((folder / "discora.sock").c_str(), &st), 0);
    EXPECT_TRUE(S_ISSOCK(st.st_mode));
    EXPECT_EQ(st.st_mode & 077, 0u);
}

// A caller that connects and never finishes its call is dropped after a short while, and the
// call it began is not heard; the next caller is heard.
TEST_F(FirstCopyCall, ACallerThatNeverFinishesIsDropped) {
    std::vector<Call> calls;
    FirstCopyListener listener(fd, [&](const Call& file) { calls.push_back(file); });
    const UniqueFd stuck = Connect();
    ASSERT_TRUE(stuck.IsOpen());
    ASSERT_EQ(::write(stuck.Get(), "/half", 5), 5);
    EXPECT_TRUE(WaitUntil([&] { return HungUp(stuck); }, 15000));
    EXPECT_TRUE(calls.empty());
    EXPECT_TRUE(CallFirstCopy(fd, QString("/games/next.dsc")));
    EXPECT_TRUE(WaitUntil([&] { return calls.size() == 1; }));
}

// The sockets a process holds, from its descriptor table.
int SocketsOf(qint64 pid) {
    int sockets = 0;
    const QDir table(QStringLiteral("/proc/%1/fd").arg(pid));
    for (const QString& entry : table.entryList(QDir::System | QDir::NoDotAndDotDot)) {
        char target[64] = {};
        const QByteArray path = table.filePath(entry).toLocal8Bit();
        if (::readlink(path.constData(), target, sizeof target - 1) > 0 &&
            std::strncmp(target, "socket:", 7) == 0)
            ++sockets;
    }
    return sockets;
}

// The listener in a process that may open 200 files, held by 300 callers that never finish: it
// keeps listening and serves a bounded few of them at once; once they have gone, a new start's
// file is passed on. Also when the process has next to no descriptor left for callers: the
// calls it has none for are dropped, and it listens on.
TEST_F(FirstCopyCall, ThreeHundredHeldCallersUnderALimitOfTwoHundredFiles) {
    if (QStandardPaths::findExecutable("prlimit").isEmpty()) GTEST_SKIP() << "no prlimit";
    constexpr int kCallers = 300;
    std::vector<UniqueFd> held;
    QProcess probe;
    const auto served = [&] { return SocketsOf(probe.processId()) - 1; };
    const auto dropped = [&] {
        return int(
            std::count_if(held.begin(), held.end(), [](const UniqueFd& c) { return HungUp(c); }));
    };
    struct Case {
        const char* free;  // descriptors the probe leaves itself; empty for all it may open
        std::function<bool()> settled;  // the listener has done all it can with the callers
        bool drops;                     // it has to drop some of them
    };
    const Case cases[] = {
        {"", [&] { return served() == 16; }, false},
        {"3", [&] { return dropped() + served() == kCallers; }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("descriptors left free: ") + (*c.free ? c.free : "all"));
        QStringList args = {"--nofile=200", DISCORA_FIRST_COPY_PROBE,
                            QString::fromStdString(folder.Path())};
        if (*c.free) args << c.free;
        probe.start("prlimit", args);
        ASSERT_TRUE(probe.waitForReadyRead(20000));
        ASSERT_EQ(probe.readLine().trimmed(), "listening");

        for (int i = 0; i < kCallers; ++i)
            if (UniqueFd caller = Connect(); caller.IsOpen()) held.push_back(std::move(caller));
        ASSERT_EQ(held.size(), size_t(kCallers)) << "the queue holds the callers it does not serve";
        ASSERT_TRUE(WaitUntil(c.settled));
        EXPECT_LE(served(), 16) << "callers served at once";
        const int droppedCalls = dropped();
        EXPECT_EQ(droppedCalls > 0, c.drops);
        EXPECT_EQ(probe.state(), QProcess::Running);
        struct stat st {};
        EXPECT_EQ(::lstat((folder / "discora.sock").c_str(), &st), 0);
        EXPECT_TRUE(S_ISSOCK(st.st_mode)) << "the socket is still there";

        // Each caller that was not dropped hangs up without a file: a start without one.
        held.clear();
        QByteArray heard;
        const auto hearsAll = [&](const QByteArray& line, int times) {
            while (heard.count(line) < times && probe.waitForReadyRead(20000))
                heard += probe.readAll();
            return heard.count(line) == times;
        };
        EXPECT_TRUE(hearsAll("call -\n", kCallers - droppedCalls)) << heard.count("call -\n");
        EXPECT_TRUE(WaitUntil([&] { return served() == 0; })) << "every caller let go";
        EXPECT_TRUE(CallFirstCopy(fd, QString("/games/after.dsc")));
        EXPECT_TRUE(hearsAll("call [/games/after.dsc]\n", 1)) << heard.right(200).constData();
        probe.kill();
        probe.waitForFinished();
    }
}

}  // namespace
}  // namespace discora

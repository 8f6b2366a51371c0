#include "platform/first_copy_call.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <QStringList>

#include "support/qt_wait.h"
#include "support/scratch_folder.h"

namespace discora {
namespace {

class FirstCopyCall : public ::testing::Test {
  protected:
    FirstCopyCall() : fd(::open(folder.Path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {}
    ~FirstCopyCall() override { ::close(fd); }

    test::ScratchFolder folder;
    int fd;
};

TEST_F(FirstCopyCall, TheRunningCopyHearsEachCall) {
    EXPECT_FALSE(CallFirstCopy(fd)) << "nobody listens yet";
    test::WriteBytes(folder / "discora.sock", "left by a crashed copy");

    QStringList files;
    FirstCopyListener listener(fd, [&](const QString& file) { files << file; });
    ASSERT_TRUE(listener.IsListening());
    EXPECT_TRUE(CallFirstCopy(fd));
    EXPECT_TRUE(WaitUntil([&] { return files.size() == 1; }));
    const QString named = QString::fromUtf8("/home/pl\u00e4yer/My games/end game.dsc");
    EXPECT_TRUE(CallFirstCopy(fd, named));
    EXPECT_TRUE(WaitUntil([&] { return files.size() == 2; }));
    EXPECT_EQ(files, QStringList({QString(), named})) << "each call with the file it passed on";
}

TEST_F(FirstCopyCall, TheSocketIsTheOwnersAlone) {
    FirstCopyListener listener(fd, [](const QString&) {});
    ASSERT_TRUE(listener.IsListening());
    struct stat st {};
    ASSERT_EQ(::lstat((folder / "discora.sock").c_str(), &st), 0);
    EXPECT_TRUE(S_ISSOCK(st.st_mode));
    EXPECT_EQ(st.st_mode & 077, 0u);
}

}  // namespace
}  // namespace discora

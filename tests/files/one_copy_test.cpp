// One copy per user: the lock in the private folder.
#include "files/one_copy.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <map>
#include <string>

#include "files/game_file.h"
#include "files/settings.h"
#include "files/state_folder.h"
#include "support/recording_window.h"
#include "support/scratch_folder.h"
#include "support/second_user.h"

namespace discora {
namespace {

using test::ReadBytes;
using test::ScratchFolder;
using test::WriteBytes;

// Everything about a folder's files that a write would change.
std::map<std::string, std::string> Snapshot(const std::string& folder) {
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        struct stat st {};
        ::lstat(entry.path().c_str(), &st);
        // Snapshots differ when a file is replaced by rename, which gives it a new inode, and when
        // it is rewritten with the same bytes, which gives it a new mtime. lstat describes a link
        // itself, and a link or folder gets an empty content part.
        files[entry.path().filename()] =
            std::to_string(st.st_ino) + " " + std::to_string(st.st_mode) + " " +
            std::to_string(st.st_mtim.tv_sec) + "." + std::to_string(st.st_mtim.tv_nsec) + " " +
            (S_ISREG(st.st_mode) ? ReadBytes(entry.path()) : std::string());
    }
    return files;
}

// A first copy in a child process: it claims the folder, writes its settings and a safety copy
// and waits until it is killed.
class FirstCopy {
  public:
    // Returns once the child has reported over the pipe, so a test that sees Started() finds the
    // files written and the child no longer changing them. If the pipe cannot be made, pid_ stays
    // -1 and started_ false, and Crash then does nothing.
    explicit FirstCopy(const std::string& folder) {
        int ready[2];
        if (::pipe(ready) != 0) return;
        pid_ = ::fork();
        if (pid_ == 0) {
            ::close(ready[0]);
            StartUpFolder claimed = ClaimPrivateFolder(folder);
            GameState g;
            g.TempDir = claimed.tempDir;
            test::RecordingWindow window;
            SaveSettings(g, window);
            const bool ok = claimed.lock == CopyLock::Ours && WriteGameFile(g, AutoSavePath(g));
            [[maybe_unused]] const auto n = ::write(ready[1], ok ? "y" : "n", 1);
            ::pause();
            ::_exit(0);
        }
        ::close(ready[1]);
        // The parent has closed its own write end above, so a child that dies early, or a failed
        // fork, ends the pipe: read returns 0 instead of blocking and started_ stays false.
        char answer = 0;
        started_ = ::read(ready[0], &answer, 1) == 1 && answer == 'y';
        ::close(ready[0]);
    }
    ~FirstCopy() { Crash(); }

    bool Started() const { return started_; }

    // Ends the copy the hard way: nothing of it runs after this.
    void Crash() {
        // After a first call pid_ is -1, so the destructor does nothing for a copy the test has
        // already ended. The check also matters for kill, which takes -1 as every process the
        // caller may signal.
        if (pid_ <= 0) return;
        ::kill(pid_, SIGKILL);
        ::waitpid(pid_, nullptr, 0);
        pid_ = -1;
    }

  private:
    pid_t pid_ = -1;
    bool started_ = false;
};

class OneCopy : public ::testing::Test {
  protected:
    // Runs before temp is destroyed, so claims are dropped while the folder still exists and the
    // next test starts without them.
    ~OneCopy() override { ForgetHeldPrivateFolders(); }

    ScratchFolder temp;
    const std::string folder = temp / "discora";
};

TEST_F(OneCopy, SecondCopyEndsWithoutTouchingTheFirstsFilesAndACrashedCopyIsTakenOver) {
    FirstCopy first(folder);
    ASSERT_TRUE(first.Started());
    const auto before = Snapshot(folder);
    ASSERT_EQ(before.count("current.sav"), 1u);
    ASSERT_EQ(before.count("discora.ini"), 1u);

    const StartUpFolder second = ClaimPrivateFolder(folder);
    EXPECT_EQ(second.lock, CopyLock::AnotherCopy);
    EXPECT_EQ(second.tempDir, "") << "the second copy must not use the folder";
    EXPECT_EQ(Snapshot(folder), before);

    // Crash returns after waitpid, so the kernel has closed the child's descriptors before the
    // next claim is tried.
    first.Crash();
    const StartUpFolder next = ClaimPrivateFolder(folder);
    EXPECT_EQ(next.lock, CopyLock::Ours);
    EXPECT_EQ(next.tempDir, folder);
    EXPECT_EQ(ClaimPrivateFolder(folder).lock, CopyLock::AnotherCopy)
        << "the lock is held again, now by this copy";
}

TEST_F(OneCopy, PlantedLockFileIsReplaced) {
    test::SecondUsers users;
    const std::string elsewhere = temp / "elsewhere";
    const std::string lock = folder + "/" + kLockFileName;
    // A failed ASSERT in one of these lambdas leaves just the lambda: the test is marked as
    // failed, but the loop still goes on to the claim.
    const auto plantLink = [&] {
        WriteBytes(elsewhere, "keep");
        ASSERT_EQ(::symlink(elsewhere.c_str(), lock.c_str()), 0);
    };
    const auto plantWritable = [&] {
        WriteBytes(lock, "x");
        ASSERT_EQ(::chmod(lock.c_str(), 0666), 0);
    };
    const auto plantForeign = [&] {
        WriteBytes(lock, "x");
        ASSERT_EQ(::chown(lock.c_str(), users.Owner(), users.SharedGroup()), 0);
    };
    const auto plantFolder = [&] { ASSERT_EQ(::mkdir(lock.c_str(), 0777), 0); };
    struct Case {
        const char* what;
        std::function<void()> plant;
        CopyLock expected;
        bool needsSecondUser = false;
    };
    const Case cases[] = {
        {"a link", plantLink, CopyLock::Ours},
        {"a file others may write", plantWritable, CopyLock::Ours},
        {"another user's file", plantForeign, CopyLock::Ours, true},
        {"a folder", plantFolder, CopyLock::Unavailable},
    };
    for (const Case& c : cases) {
        if (c.needsSecondUser && !users.Ready()) {
            std::printf("%s not tried: %s\n", c.what, users.WhyNot().c_str());
            continue;
        }
        // Claims from the previous case go first, then the folder, so that each plant meets an
        // empty folder that this process does not hold.
        ForgetHeldPrivateFolders();
        std::filesystem::remove_all(folder);
        ASSERT_EQ(::mkdir(folder.c_str(), 0777), 0);  // open to others before the first start
        c.plant();
        const StartUpFolder claimed = ClaimPrivateFolder(folder);
        EXPECT_EQ(claimed.lock, c.expected) << c.what;
        // tempDir must be filled exactly when the lock is ours: for the folder case both sides are
        // true, for the others both are false.
        EXPECT_EQ(claimed.tempDir.empty(), c.expected != CopyLock::Ours) << c.what;
    }
    // Written by the link case; a claim that wrote through the link would have changed this text.
    EXPECT_EQ(ReadBytes(elsewhere), "keep");
}

TEST_F(OneCopy, FolderThatCannotBeUsedIsReportedWithItsPath) {
    // The link leads to an existing folder made by this same process, so being a link is what must
    // rule it out.
    ASSERT_EQ(::symlink(temp.Path().c_str(), folder.c_str()), 0);
    const StartUpFolder claimed = ClaimPrivateFolder(folder);
    EXPECT_EQ(claimed.tempDir, "");
    EXPECT_EQ(claimed.held, nullptr);
    const std::string message = PrivateFolderProblem(folder);
    EXPECT_NE(message.find(folder), std::string::npos) << message;
}

}  // namespace
}  // namespace discora

// Saving over a file the player chose: links, owners and leftovers.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <string>
#include <vector>

#include "files/safe_file.h"
#include "support/scratch_folder.h"
#include "support/second_user.h"

namespace discora {
namespace {

using test::ReadBytes;
using test::ScratchFolder;
using test::WriteBytes;

struct stat StatOf(const std::string& path) {
    struct stat st {};
    EXPECT_EQ(::lstat(path.c_str(), &st), 0) << path;
    return st;
}

class SaveChosenFile : public ::testing::Test {
  protected:
    ScratchFolder folder;
    const std::string file = folder / "game.dsc";
};

TEST_F(SaveChosenFile, LinkedNamesUpdateTheFileTheyLeadTo) {
    // An absolute link, a relative link into a subfolder, and a chain of two.
    ASSERT_EQ(::mkdir((folder / "games").c_str(), 0755), 0);
    const std::string target = folder / "games/real.dsc";
    struct Case {
        std::string link;
        std::string pointsTo;
    };
    const Case cases[] = {
        {folder / "absolute.dsc", target},
        {folder / "relative.dsc", "games/real.dsc"},
        {folder / "chain.dsc", "relative.dsc"},
    };
    for (const Case& c : cases) ASSERT_EQ(::symlink(c.pointsTo.c_str(), c.link.c_str()), 0);
    for (const Case& c : cases) {
        WriteBytes(target, "old game");
        ASSERT_TRUE(ReplaceFile(c.link, "new game")) << c.link;
        EXPECT_EQ(ReadBytes(target), "new game") << c.link;
        EXPECT_TRUE(S_ISLNK(StatOf(c.link).st_mode)) << c.link << " is still a link";
    }
    EXPECT_EQ(folder.Names(),
              (std::vector<std::string>{"absolute.dsc", "chain.dsc", "games", "relative.dsc"}));

    // A link to a file that does not exist yet makes that file, as editors do.
    const std::string dangling = folder / "dangling.dsc";
    ASSERT_EQ(::symlink("games/fresh.dsc", dangling.c_str()), 0);
    ASSERT_TRUE(ReplaceFile(dangling, "first game"));
    EXPECT_EQ(ReadBytes(folder / "games/fresh.dsc"), "first game");

    const std::string loop = folder / "loop.dsc";
    ASSERT_EQ(::symlink("loop.dsc", loop.c_str()), 0);
    EXPECT_FALSE(ReplaceFile(loop, "game"));
}

TEST_F(SaveChosenFile, HardLinksStayOneFile) {
    WriteBytes(file, "old game, longer than the new one");
    const std::string other = folder / "other-name.dsc";
    ASSERT_EQ(::link(file.c_str(), other.c_str()), 0);
    const ino_t inode = StatOf(file).st_ino;

    ASSERT_TRUE(ReplaceFile(file, "new game"));
    EXPECT_EQ(ReadBytes(other), "new game");
    EXPECT_EQ(StatOf(file).st_ino, inode);
    EXPECT_EQ(StatOf(file).st_nlink, 2u);
    EXPECT_EQ(folder.Names(), (std::vector<std::string>{"game.dsc", "other-name.dsc"}));
}

TEST_F(SaveChosenFile, SetIdBitsAreDroppedEitherWay) {
    // A file with one name is replaced; one with two names is written in place.
    const std::string linked = folder / "linked.dsc";
    WriteBytes(file, "old");
    WriteBytes(linked, "old");
    ASSERT_EQ(::link(linked.c_str(), (folder / "second-name").c_str()), 0);
    for (const std::string& path : {file, linked}) {
        ASSERT_EQ(::chmod(path.c_str(), 06754), 0);
        ASSERT_TRUE(ReplaceFile(path, "new")) << path;
        EXPECT_EQ(StatOf(path).st_mode & 07777, 0754u) << path;
        EXPECT_EQ(ReadBytes(path), "new") << path;
    }
}

TEST_F(SaveChosenFile, LongestNamesCanBeSaved) {
    const std::string name = std::string(251, 'n') + ".dsc";  // 255 bytes, the most ext4 takes
    ASSERT_TRUE(ReplaceFile(folder / name, "first"));
    ASSERT_TRUE(ReplaceFile(folder / name, "second"));
    EXPECT_EQ(ReadBytes(folder / name), "second");
    EXPECT_EQ(folder.Names(), std::vector<std::string>{name});
}

// A save cut off after each step, by ending the process that saves, and then the next save of
// the same file.
TEST_F(SaveChosenFile, SaveCutOffAtAnyStepLeavesTheWholeFileAndNothingTheNextSaveKeeps) {
    const std::string longName = std::string(251, 'n') + ".dsc";
    for (const std::string& name : {std::string("game.dsc"), longName}) {
        for (const ReplaceStep step :
             {ReplaceStep::Created, ReplaceStep::Prepared, ReplaceStep::Written,
              ReplaceStep::Flushed, ReplaceStep::Renamed}) {
            const std::string path = folder / name;
            WriteBytes(path, "old game");
            const pid_t child = ::fork();
            ASSERT_GE(child, 0);
            if (child == 0) {
                SetReplaceStepHook([step](ReplaceStep now) {
                    if (now == step) ::raise(SIGKILL);
                });
                ReplaceFile(path, "new game");
                ::_exit(0);
            }
            int status = 0;
            ASSERT_EQ(::waitpid(child, &status, 0), child);
            ASSERT_TRUE(WIFSIGNALED(status)) << "the save ran past step " << int(step);

            const std::string cutOff = ReadBytes(path);
            EXPECT_EQ(cutOff, step == ReplaceStep::Renamed ? "new game" : "old game")
                << "step " << int(step);
            ASSERT_TRUE(ReplaceFile(path, "next game"));
            EXPECT_EQ(ReadBytes(path), "next game");
            EXPECT_EQ(folder.Names(), std::vector<std::string>{name}) << "step " << int(step);
            ::unlink(path.c_str());
        }
    }
}

TEST_F(SaveChosenFile, ALiveWriteOfTheSameNameIsNotRemoved) {
    // Another writer holds the new file's lock: the save goes to a name of its own.
    const std::string fresh = folder / NewFileNameFor("game.dsc", 0);
    WriteBytes(fresh, "being written");
    UniqueFd held(::open(fresh.c_str(), O_RDONLY | O_CLOEXEC));
    ASSERT_EQ(::flock(held.Get(), LOCK_EX), 0);
    ASSERT_TRUE(ReplaceFile(file, "game"));
    EXPECT_EQ(ReadBytes(fresh), "being written");
    EXPECT_EQ(ReadBytes(file), "game");
}

// A file of another user's, writable by a group the saver is in: the saver may write it, and
// the save keeps it the owner's. Needs root to make the users.
TEST(SaveChosenFileOfAnotherUser, GroupWritableFileKeepsItsOwnerGroupAndMode) {
    test::SecondUsers users;
    if (!users.Ready()) GTEST_SKIP() << users.WhyNot();
    ScratchFolder folder;
    ASSERT_EQ(::chmod(folder.Path().c_str(), 0777), 0);  // the saver could rename over the file
    const std::string file = folder / "shared.dsc";
    WriteBytes(file, "owner's game");
    ASSERT_EQ(::chown(file.c_str(), users.Owner(), users.SharedGroup()), 0);
    ASSERT_EQ(::chmod(file.c_str(), 0664), 0);

    EXPECT_TRUE(users.RunAsSaver([&] { return ReplaceFile(file, "saver's game"); }));
    const struct stat st = StatOf(file);
    EXPECT_EQ(ReadBytes(file), "saver's game");
    EXPECT_EQ(st.st_uid, users.Owner());
    EXPECT_EQ(st.st_gid, users.SharedGroup());
    EXPECT_EQ(st.st_mode & 07777, 0664u);
    EXPECT_EQ(folder.Names(), std::vector<std::string>{"shared.dsc"});
}

TEST(SaveChosenFileOfAnotherUser, RootSavingKeepsTheOwnersFile) {
    test::SecondUsers users;
    if (!users.Ready()) GTEST_SKIP() << users.WhyNot();
    ScratchFolder folder;
    const std::string file = folder / "theirs.dsc";
    WriteBytes(file, "owner's game");
    ASSERT_EQ(::chown(file.c_str(), users.Owner(), users.SharedGroup()), 0);
    ASSERT_EQ(::chmod(file.c_str(), 04640), 0);

    ASSERT_TRUE(ReplaceFile(file, "root's game"));
    const struct stat st = StatOf(file);
    EXPECT_EQ(st.st_uid, users.Owner());
    EXPECT_EQ(st.st_gid, users.SharedGroup());
    EXPECT_EQ(st.st_mode & 07777, 0640u) << "no set-id bit copied by root";
}

}  // namespace
}  // namespace discora

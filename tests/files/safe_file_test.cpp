/*
 * Checks reading, creating and replacing single files in a scratch folder. Reading is tried on
 * links, folders, pipes, missing names and files over the size limit. Replacing is tried both when
 * it succeeds and when it fails, and the list of names in the folder then shows whether a
 * temporary file was left behind.
 */
#include "files/safe_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "support/scratch_folder.h"

namespace discora {
namespace {

using test::ReadBytes;
using test::ScratchFolder;
using test::WriteBytes;

class SafeFile : public ::testing::Test {
  protected:
    ScratchFolder folder;
    // Built from folder, so folder has to be declared first.
    const std::string file = folder / "game.dsc";
    const std::string target = folder / "target";
};

TEST_F(SafeFile, ReadingRefusesLinksOnlyWhenAsked) {
    WriteBytes(target, "secret");
    ASSERT_EQ(::symlink(target.c_str(), file.c_str()), 0);
    EXPECT_EQ(ReadSmallFile(file, Symlinks::Refuse, 100), std::nullopt);
    EXPECT_FALSE(OpenFileNoFollow(file, OpenMode::Read).IsOpen());
    EXPECT_EQ(ReadSmallFile(file, Symlinks::Follow, 100), "secret");
}

TEST_F(SafeFile, ReadingRefusesWhatIsNotARegularFile) {
    ASSERT_EQ(::mkdir(file.c_str(), 0700), 0);
    const std::string pipe = folder / "pipe";
    // Opening a pipe that has no writer normally blocks the reader, so a plain open would hang the
    // test here.
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    for (const Symlinks s : {Symlinks::Refuse, Symlinks::Follow}) {
        EXPECT_EQ(ReadSmallFile(file, s, 100), std::nullopt);
        EXPECT_EQ(ReadSmallFile(pipe, s, 100), std::nullopt) << "and does not hang on a pipe";
        EXPECT_EQ(ReadSmallFile(folder / "missing", s, 100), std::nullopt);
    }
}

TEST_F(SafeFile, ReadingStopsAtTheLimit) {
    // The file has 10003 bytes: a limit of 5000 gives the first 5000 instead of a refusal, and a
    // limit of 20000 gives the whole file.
    WriteBytes(file, std::string(10000, 'x') + "end");
    EXPECT_EQ(ReadSmallFile(file, Symlinks::Refuse, 5000), std::string(5000, 'x'));
    EXPECT_EQ(ReadSmallFile(file, Symlinks::Refuse, 20000)->size(), 10003u);
}

TEST_F(SafeFile, CreatingNewRefusesAnExistingNameOrLink) {
    // The link dangles, since target was not made. A create that followed it would make a file
    // there.
    ASSERT_EQ(::symlink(target.c_str(), file.c_str()), 0);
    EXPECT_FALSE(OpenFileNoFollow(file, OpenMode::CreateNew).IsOpen());
    EXPECT_EQ(::access(target.c_str(), F_OK), -1) << "no file made at the link's target";
}

TEST_F(SafeFile, ReplaceWritesAndKeepsPermissions) {
    // Longer than the new text, so that a write without truncation would leave a visible tail.
    WriteBytes(file, "old content that is longer");
    ASSERT_EQ(::chmod(file.c_str(), 0640), 0);
    ASSERT_TRUE(ReplaceFile(file, "new"));
    EXPECT_EQ(ReadBytes(file), "new");
    struct stat st {};
    ASSERT_EQ(::stat(file.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0640u);
    EXPECT_EQ(folder.Names(), std::vector<std::string>{"game.dsc"});
}

TEST_F(SafeFile, FailedReplaceLeavesTheOldFile) {
    WriteBytes(file, "old");
    // Starts as true, so the check below passes only if ReplaceFile itself reported the failure.
    // The inner block ends the growth limit before the checks run.
    bool replaced = true;
    {
        test::NoFileGrowth full;
        replaced = ReplaceFile(file, "new");
    }
    EXPECT_FALSE(replaced);
    EXPECT_EQ(ReadBytes(file), "old");
    EXPECT_EQ(folder.Names(), std::vector<std::string>{"game.dsc"}) << "no half-written file left";

    // Three more failures: the folder does not exist, the path has no file name, and a folder has
    // the name.
    EXPECT_FALSE(ReplaceFile(folder / "missing/game.dsc", "new"));
    EXPECT_FALSE(ReplaceFile(folder.Path() + "/", "new"));
    ASSERT_EQ(::mkdir(target.c_str(), 0700), 0);
    EXPECT_FALSE(ReplaceFile(target, "new")) << "a folder in the file's place";
}

TEST_F(SafeFile, ReplaceMakesAFileInAFolderGivenRelatively) {
    // The current folder belongs to the whole process, so it is put back before the checks.
    const std::string saved = std::filesystem::current_path();
    std::filesystem::current_path(folder.Path());
    const bool replaced = ReplaceFile("plain.dsc", "text");
    std::filesystem::current_path(saved);
    EXPECT_TRUE(replaced);
    EXPECT_EQ(ReadBytes(folder / "plain.dsc"), "text");
}

}  // namespace
}  // namespace discora

/*
 * Checks on real folders that PrivateFolderIn makes or finds the user's folder under a given
 * parent, closes it to others, and returns an empty string when a link, a file or another user's
 * folder has the name or the parent is missing. The fixture gives a test its own scratch parent,
 * where it plants what the call is to meet and then compares the returned path or the mode bits.
 * SystemTempFolder is tried against values of TMPDIR, which the whole process shares and which is
 * put back at the end.
 */
#include "files/temp_dir.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "support/scratch_folder.h"

namespace discora {
namespace {

using test::ScratchFolder;

// Gives the mode of a link itself, and 0 when lstat fails.
mode_t ModeOf(const std::string& path) {
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0) return 0;
    return st.st_mode & 07777;
}

class PrivateFolder : public ::testing::Test {
  protected:
    ScratchFolder parent;
    // The name ends in the effective user id, so user 1000 gets discora-1000. It is built from
    // parent, which must stay declared before it.
    const std::string expected = parent / ("discora-" + std::to_string(::geteuid()));
};

TEST_F(PrivateFolder, IsCreatedForTheOwnerAlone) {
    const mode_t savedMask = ::umask(0);  // closed to others whatever the umask
    EXPECT_EQ(PrivateFolderIn(parent.Path() + "/"), expected);
    EXPECT_EQ(ModeOf(expected), 0700u);
    EXPECT_EQ(PrivateFolderIn(parent.Path()), expected) << "found again on the next start";
    ::umask(savedMask);
}

TEST_F(PrivateFolder, OursOpenToOthersIsClosed) {
    ASSERT_EQ(::mkdir(expected.c_str(), 0700), 0);
    ASSERT_EQ(::chmod(expected.c_str(), 0777), 0);
    EXPECT_EQ(PrivateFolderIn(parent.Path()), expected);
    EXPECT_EQ(ModeOf(expected), 0700u);
}

TEST_F(PrivateFolder, PlantedLinkIsRefused) {
    // The link leads to a folder that would pass every check.
    const std::string target = parent / "elsewhere";
    ASSERT_EQ(::mkdir(target.c_str(), 0755), 0);
    ASSERT_EQ(::symlink(target.c_str(), expected.c_str()), 0);
    EXPECT_EQ(PrivateFolderIn(parent.Path()), "");
    EXPECT_EQ(ModeOf(target), 0755u) << "nothing is done through the link";
}

TEST_F(PrivateFolder, FileInItsPlaceIsRefused) {
    test::WriteBytes(expected, "x");
    EXPECT_EQ(PrivateFolderIn(parent.Path()), "");
}

TEST_F(PrivateFolder, SomeoneElsesFolderIsRefusedAndLeftAlone) {
    if (::geteuid() != 0) GTEST_SKIP() << "giving a folder away needs root";
    ASSERT_EQ(::mkdir(expected.c_str(), 0700), 0);
    ASSERT_EQ(::chmod(expected.c_str(), 0777), 0);
    ASSERT_EQ(::chown(expected.c_str(), 65534, 65534), 0);  // nobody
    EXPECT_EQ(PrivateFolderIn(parent.Path()), "");
    EXPECT_EQ(ModeOf(expected), 0777u);
}

TEST_F(PrivateFolder, MissingParentGivesNone) {
    EXPECT_EQ(PrivateFolderIn(parent / "missing"), "");
}

TEST(SystemTempFolder, FollowsTmpdir) {
    const char* saved = std::getenv("TMPDIR");
    // Copied into a string, because the pointer from getenv may no longer hold the old value once
    // setenv has run.
    const std::optional<std::string> previous =
        saved ? std::optional<std::string>(saved) : std::nullopt;
    struct Case {
        std::optional<std::string> tmpdir;
        std::string expected;
    };
    const Case cases[] = {
        {std::nullopt, "/tmp"},   {"", "/tmp"},         {"/var/tmp/", "/var/tmp"},
        {"/var/tmp", "/var/tmp"}, {"relative", "/tmp"},
    };
    for (const Case& c : cases) {
        if (c.tmpdir)
            ::setenv("TMPDIR", c.tmpdir->c_str(), 1);
        else
            ::unsetenv("TMPDIR");
        EXPECT_EQ(SystemTempFolder(), c.expected) << c.tmpdir.value_or("(unset)");
    }
    if (previous)
        ::setenv("TMPDIR", previous->c_str(), 1);
    else
        ::unsetenv("TMPDIR");
}

}  // namespace
}  // namespace discora

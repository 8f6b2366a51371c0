// Where the private folder lives, how it is made, and the settings file taken over from the
// folder earlier versions kept in the system's temporary folder.
#include "files/state_folder.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "files/settings.h"
#include "files/temp_dir.h"
#include "support/scratch_folder.h"
#include "support/second_user.h"

namespace discora {
namespace {

using test::ReadBytes;
using test::ScratchFolder;
using test::WriteBytes;

// lstat describes a link itself and not what it points to. A path that cannot be read gives 0,
// which matches none of the modes expected below, so a missing folder fails the comparison.
mode_t ModeOf(const std::string& path) {
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0) return 0;
    return st.st_mode & 07777;
}

bool Exists(const std::string& path) {
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0;
}

// Sets environment variables for the length of a test and puts them back.
class EnvironmentVariables {
  public:
    ~EnvironmentVariables() {
        for (const auto& [name, value] : saved_)
            value ? ::setenv(name.c_str(), value->c_str(), 1) : ::unsetenv(name.c_str());
    }
    void Set(const std::string& name, const std::optional<std::string>& value) {
        // Only the first Set of a name saves the old value; a second one would otherwise store the
        // test's own value as the one to put back.
        if (!saved_.count(name)) {
            const char* old = std::getenv(name.c_str());
            saved_[name] = old ? std::optional<std::string>(old) : std::nullopt;
        }
        value ? ::setenv(name.c_str(), value->c_str(), 1) : ::unsetenv(name.c_str());
    }

  private:
    // nullopt stands for a variable that was not set, which the destructor unsets again instead of
    // leaving it empty.
    std::map<std::string, std::optional<std::string>> saved_;
};

class StateFolder : public ::testing::Test {
  protected:
    // A destructor's body runs before the members go, so held folders are dropped while the
    // scratch folder still exists.
    ~StateFolder() override { ForgetHeldPrivateFolders(); }

    ScratchFolder parent;
    const std::string expected = parent / "state/discora";
};

TEST_F(StateFolder, IsCreatedWithItsParentsForTheOwnerAlone) {
    const mode_t savedMask = ::umask(0);  // closed to others whatever the umask
    EXPECT_EQ(MakeStateFolder(expected), expected);
    EXPECT_EQ(ModeOf(parent / "state"), 0700u);
    EXPECT_EQ(ModeOf(expected), 0700u);
    ForgetHeldPrivateFolders();
    EXPECT_EQ(MakeStateFolder(expected), expected) << "found again on the next start";
    ::umask(savedMask);
}

TEST_F(StateFolder, OursOpenToOthersIsClosedAndItsParentLeftAlone) {
    ASSERT_EQ(::mkdir((parent / "state").c_str(), 0755), 0);
    ASSERT_EQ(::mkdir(expected.c_str(), 0700), 0);
    // The umask cuts the mode given to mkdir, so 0777 has to be set by chmod.
    ASSERT_EQ(::chmod(expected.c_str(), 0777), 0);
    EXPECT_EQ(MakeStateFolder(expected), expected);
    EXPECT_EQ(ModeOf(expected), 0700u);
    EXPECT_EQ(ModeOf(parent / "state"), 0755u);
}

TEST_F(StateFolder, PlantedLinkOrFileIsRefused) {
    ASSERT_EQ(::mkdir((parent / "state").c_str(), 0700), 0);
    // The link leads to a folder that would pass every check.
    const std::string target = parent / "elsewhere";
    ASSERT_EQ(::mkdir(target.c_str(), 0755), 0);
    ASSERT_EQ(::symlink(target.c_str(), expected.c_str()), 0);
    EXPECT_EQ(MakeStateFolder(expected), "");
    // Had the call followed the link, it would have closed the target to 0700, as it does with a
    // folder of ours, so 0755 tells the two apart.
    EXPECT_EQ(ModeOf(target), 0755u) << "nothing is done through the link";

    ASSERT_EQ(::unlink(expected.c_str()), 0);
    WriteBytes(expected, "x");
    EXPECT_EQ(MakeStateFolder(expected), "");
    EXPECT_EQ(MakeStateFolder(""), "") << "no home folder";
}

TEST_F(StateFolder, SomeoneElsesFolderIsRefusedAndLeftAlone) {
    if (::geteuid() != 0) GTEST_SKIP() << "giving a folder away needs root";
    ASSERT_EQ(::mkdir((parent / "state").c_str(), 0700), 0);
    ASSERT_EQ(::mkdir(expected.c_str(), 0700), 0);
    ASSERT_EQ(::chmod(expected.c_str(), 0777), 0);
    ASSERT_EQ(::chown(expected.c_str(), 65534, 65534), 0);  // nobody
    EXPECT_EQ(MakeStateFolder(expected), "");
    // Root may change the mode of a folder whoever owns it, so the unchanged 0777 shows that the
    // call did not try to close it.
    EXPECT_EQ(ModeOf(expected), 0777u);
}

TEST(StateFolderPath, FollowsXdgStateHomeThenHome) {
    struct Case {
        std::optional<std::string> stateHome, home;
        std::string expected;
    };
    // Trailing slashes are dropped, so /s/state// gives /s/state/discora. An unset, empty or
    // relative XDG_STATE_HOME gives way to HOME with /.local/state below it.
    const Case cases[] = {
        {"/s/state", "/h", "/s/state/discora"},          {"/s/state//", "/h", "/s/state/discora"},
        {std::nullopt, "/h", "/h/.local/state/discora"}, {"", "/h/", "/h/.local/state/discora"},
        {"relative", "/h", "/h/.local/state/discora"},
    };
    for (const Case& c : cases) {
        EnvironmentVariables env;
        env.Set("XDG_STATE_HOME", c.stateHome);
        env.Set("HOME", c.home);
        EXPECT_EQ(StateFolderPath(), c.expected) << c.stateHome.value_or("(unset)");
    }
    EnvironmentVariables env;
    env.Set("XDG_STATE_HOME", std::nullopt);
    env.Set("HOME", std::nullopt);
    const std::string fromPasswd = StateFolderPath();
    // The suffix has 21 characters, so a last match at size() - 21 means that the path ends in it:
    // /root/.local/state/discora has 26 and the match is at 5.
    EXPECT_EQ(fromPasswd.rfind("/.local/state/discora"), fromPasswd.size() - 21)
        << "without HOME the home folder comes from the user database: " << fromPasswd;
}

TEST(SystemTempFolder, FollowsTmpdir) {
    struct Case {
        std::optional<std::string> tmpdir;
        std::string expected;
    };
    const Case cases[] = {
        {std::nullopt, "/tmp"},   {"", "/tmp"},         {"/var/tmp/", "/var/tmp"},
        {"/var/tmp", "/var/tmp"}, {"relative", "/tmp"},
    };
    for (const Case& c : cases) {
        EnvironmentVariables env;
        env.Set("TMPDIR", c.tmpdir);
        EXPECT_EQ(SystemTempFolder(), c.expected) << c.tmpdir.value_or("(unset)");
    }
}

// A settings file of an earlier version, in its folder in the temporary folder, and the new
// state folder, held as start-up holds it.
class OldSettings : public ::testing::Test {
  protected:
    OldSettings() {
        ::mkdir(oldFolder.c_str(), 0700);
        folder = HeldPrivateFolder(MakeStateFolder(state / "discora"));
    }
    ~OldSettings() override { ForgetHeldPrivateFolders(); }

    // The / binds tighter than the +, so the folder's path is joined first and the file name is
    // then appended as plain text.
    std::string NewFile() const { return state / "discora" + "/" + kSettingsFileName; }

    ScratchFolder temp, state;
    const std::string oldFolder = PrivateFolderPathIn(temp.Path());
    const std::string oldFile = oldFolder + "/" + kSettingsFileName;
    const PrivateFolder* folder = nullptr;
    // Hand-edited, with CR LF line ends and a byte outside ASCII: copied as it is.
    const std::string kOld = "; mine\r\n[Level]\r\nLastLevel=3\r\n[Sound]\r\nMusic=0\r\n\xe9\r\n";
};

TEST_F(OldSettings, PlayersOwnFileIsTakenOverOnceByteForByte) {
    ASSERT_NE(folder, nullptr);
    WriteBytes(oldFile, kOld);
    ::chmod(oldFile.c_str(), 0600);
    EXPECT_TRUE(TakeOverOldSettings(*folder, oldFolder));
    EXPECT_EQ(ReadBytes(NewFile()), kOld);
    EXPECT_EQ(ModeOf(NewFile()), 0600u);
    EXPECT_FALSE(Exists(oldFile)) << "taken over once: the old file goes";

    WriteBytes(oldFile, "[Level]\r\nLastLevel=2\r\n");  // an old version run again since
    EXPECT_FALSE(TakeOverOldSettings(*folder, oldFolder));
    // The two texts differ, LastLevel=2 against 3, so an overwrite would show here.
    EXPECT_EQ(ReadBytes(NewFile()), kOld) << "the settings of the new folder stay";
}

TEST_F(OldSettings, FileThatIsNotThePlayersOwnIsLeft) {
    test::SecondUsers users;
    const std::string elsewhere = temp / "elsewhere.ini";
    struct Case {
        const char* what;
        std::function<void()> plant;
        bool needsSecondUser = false;
    };
    const Case cases[] = {
        {"a file others may write",
         [&] {
             // The content is the same that the test above sees taken over, so a refusal here
             // comes from the file's mode and not from its text.
             WriteBytes(oldFile, kOld);
             ::chmod(oldFile.c_str(), 0666);
         }},
        {"a link to another file",
         [&] {
             WriteBytes(elsewhere, kOld);
             ::symlink(elsewhere.c_str(), oldFile.c_str());
         }},
        {"the old folder a link",
         [&] {
             // The file and its folder are in order and only the way to them is a link. rmdir
             // works because the loop has just made the old folder anew and empty, and it frees
             // the name for the link.
             const std::string real = temp / "real";
             ::mkdir(real.c_str(), 0700);
             WriteBytes(real + "/" + kSettingsFileName, kOld);
             ::rmdir(oldFolder.c_str());
             ::symlink(real.c_str(), oldFolder.c_str());
         }},
        {"another user's file",
         [&] {
             // With 0644 others cannot write the file, so its owner is what sets this case apart
             // from the first.
             WriteBytes(oldFile, kOld);
             ::chmod(oldFile.c_str(), 0644);
             ::chown(oldFile.c_str(), users.Owner(), users.SharedGroup());
         },
         true},
    };
    for (const Case& c : cases) {
        // GTEST_SKIP would leave the whole test, so a case that cannot be tried is printed and
        // passed over.
        if (c.needsSecondUser && !users.Ready()) {
            std::printf("%s not tried: %s\n", c.what, users.WhyNot().c_str());
            continue;
        }
        // After the case with the linked folder this name is a link; remove_all removes the link
        // and not its target. If it stayed, mkdir would fail and the next plant would write
        // through it.
        std::filesystem::remove_all(oldFolder);
        ::mkdir(oldFolder.c_str(), 0700);
        c.plant();
        EXPECT_FALSE(TakeOverOldSettings(*folder, oldFolder)) << c.what;
        // This also guards the cases that follow: a settings file already in the new folder makes
        // the call return false by itself, whatever was planted.
        EXPECT_FALSE(Exists(NewFile())) << c.what;
    }
}

}  // namespace
}  // namespace discora

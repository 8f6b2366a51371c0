// The private folder under attack: swapped after start-up, files planted in it.
#include "files/private_folder.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

#include "files/game_file.h"
#include "files/settings.h"
#include "files/state_folder.h"
#include "support/recording_window.h"
#include "support/scratch_folder.h"
#include "support/second_user.h"

namespace discora {
namespace {

using test::ReadBytes;
using test::RecordingWindow;
using test::ScratchFolder;
using test::WriteBytes;

// A settings file whose level (3) differs from the default.
const std::string kPlantedSettings = "[Level]\r\nLastLevel=3\r\n";
// A saved game that reads back; a plain new game.
const std::string kPlantedGame = [] {
    // Built with the game's own writer, so a test that finds this game not read cannot owe that to
    // a malformed text. The four discs are the usual crossed opening in the middle of the board.
    GameState g;
    g.Board(4, 4) = g.Board(5, 5) = Cell::White;
    g.Board(4, 5) = g.Board(5, 4) = Cell::Black;
    return GameFileText(SavedGameOf(g));
}();

// Gives 0 for a missing path, which matches none of the modes expected here. lstat reports a
// link's own mode, so a link left in a file's place does not pass for the 0600 of its target.
mode_t ModeOf(const std::string& path) {
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0) return 0;
    return st.st_mode & 07777;
}

// The system's temporary folder of a machine where anyone may write and nothing is sticky, and
// the game's private folder in it, as start-up finds and holds it.
class HostileTemp : public ::testing::Test {
  protected:
    HostileTemp() {
        ::chmod(temp.Path().c_str(), 0777);
        g.TempDir = MakeStateFolder(temp / "discora");
    }
    // The body runs before temp is destroyed, so the held folder is let go before its directory is
    // removed.
    ~HostileTemp() override { ForgetHeldPrivateFolders(); }

    void LoadSettings() {
        // The discora:: is needed because this method's name hides the free function inside the
        // class. The callback answers that there is MIDI output, so the music setting is not
        // forced off.
        discora::LoadSettings(g, window, [] { return true; });
    }

    ScratchFolder temp;
    GameState g;
    RecordingWindow window;
};

TEST_F(HostileTemp, FolderSwappedForALinkAfterStartUpChangesNothing) {
    ASSERT_FALSE(g.TempDir.empty());
    const std::string moved = temp / "moved-away";
    const std::string attacker = temp / "attacker";
    // A rename moves the directory without changing its identity, so the folder held since the
    // constructor is now the one at moved, while its old path is free for the link made below.
    ASSERT_EQ(::rename(g.TempDir.c_str(), moved.c_str()), 0);
    ASSERT_EQ(::mkdir(attacker.c_str(), 0777), 0);
    WriteBytes(attacker + "/current.sav", kPlantedGame);
    WriteBytes(attacker + "/discora.ini", kPlantedSettings);
    ASSERT_EQ(::symlink(attacker.c_str(), g.TempDir.c_str()), 0);

    LoadSettings();
    EXPECT_EQ(g.Level, 1) << "the attacker's settings were read";
    // 2 is neither the default level 1 nor the 3 in the planted settings, so finding it again
    // shows that the bytes came from this save.
    g.Level = 2;
    SaveSettings(g, window);
    EXPECT_EQ(WriteGameFile(g, AutoSavePath(g)), kTrue);
    ASSERT_TRUE(ReadSavedGame(AutoSavePath(g)));
    EXPECT_EQ(ReadSavedGame(AutoSavePath(g))->Level, 2) << "the attacker's game was read";

    // The path in g.TempDir now leads to the other folder, yet its two files must be unchanged and
    // the new ones must turn up under moved: reads, writes and the deletion below go by the held
    // folder, not by its path.
    EXPECT_EQ(ReadBytes(attacker + "/discora.ini"), kPlantedSettings);
    EXPECT_EQ(ReadBytes(attacker + "/current.sav"), kPlantedGame);
    EXPECT_NE(ReadBytes(moved + "/discora.ini").find("LastLevel=2"), std::string::npos);
    EXPECT_EQ(ModeOf(moved + "/current.sav"), 0600u);

    DeleteSafetyCopy(g);
    EXPECT_EQ(ReadBytes(attacker + "/current.sav"), kPlantedGame) << "deleted through the link";
    EXPECT_EQ(::access((moved + "/current.sav").c_str(), F_OK), -1);
}

// How a planted file gets into the folder while it was open to others.
enum class Planted { WritableByOthers, LinkToElsewhere, OtherUsersFile };

TEST_F(HostileTemp, PlantedFilesAreTreatedAsAbsentAndReplaced) {
    test::SecondUsers users;
    for (const Planted how :
         {Planted::WritableByOthers, Planted::LinkToElsewhere, Planted::OtherUsersFile}) {
        if (how == Planted::OtherUsersFile && !users.Ready()) {
            std::printf("another user's files not tried: %s\n", users.WhyNot().c_str());
            continue;
        }
        const std::string elsewhere = temp / "elsewhere";
        // Puts one file in the state under test, removing what the previous step left. The link
        // case returns early because the lines after it set up a regular file at path.
        const auto plant = [&](const std::string& name, const std::string& bytes) {
            const std::string path = g.TempDir + "/" + name;
            ::unlink(path.c_str());
            if (how == Planted::LinkToElsewhere) {
                WriteBytes(elsewhere, bytes);
                ASSERT_EQ(::symlink(elsewhere.c_str(), path.c_str()), 0);
                return;
            }
            WriteBytes(path, bytes);
            if (how == Planted::WritableByOthers) ASSERT_EQ(::chmod(path.c_str(), 0666), 0);
            if (how == Planted::OtherUsersFile) {
                ASSERT_EQ(::chown(path.c_str(), users.Owner(), users.SharedGroup()), 0);
                // With 0644 others cannot write to the file, so its owner is what must make it
                // count as absent.
                ASSERT_EQ(::chmod(path.c_str(), 0644), 0);
            }
        };
        SCOPED_TRACE(static_cast<int>(how));

        plant("discora.ini", kPlantedSettings);
        // 9 is neither the default nor the planted level, so the 1 expected below shows that
        // loading set it. The load finds no usable file and writes the defaults, which is why a
        // 0600 file stands there afterwards.
        g.Level = 9;
        LoadSettings();
        EXPECT_EQ(g.Level, 1) << "the planted settings were read";
        EXPECT_EQ(ModeOf(g.TempDir + "/discora.ini"), 0600u) << "and replaced by the player's own";

        plant("current.sav", kPlantedGame);
        EXPECT_FALSE(ReadSavedGame(AutoSavePath(g))) << "the planted game was read";
        EXPECT_EQ(WriteGameFile(g, AutoSavePath(g)), kTrue);
        EXPECT_EQ(ModeOf(g.TempDir + "/current.sav"), 0600u);
        EXPECT_TRUE(ReadSavedGame(AutoSavePath(g)));
        // plant last wrote the game to elsewhere; the save must have replaced the link and left
        // the file behind it alone.
        if (how == Planted::LinkToElsewhere) EXPECT_EQ(ReadBytes(elsewhere), kPlantedGame);
    }
}

TEST_F(HostileTemp, FilesWrittenThereAreThePlayersAloneWhateverTheUmask) {
    // With umask 0 nothing is masked, so the modes checked below are the ones the code asked for.
    // The mask belongs to the whole process, so no ASSERT that could return early stands before it
    // is restored.
    const mode_t saved = ::umask(0);
    SaveSettings(g, window);
    WriteGameFile(g, AutoSavePath(g));
    ::umask(saved);
    EXPECT_EQ(ModeOf(g.TempDir + "/discora.ini"), 0600u);
    EXPECT_EQ(ModeOf(g.TempDir + "/current.sav"), 0600u);
    EXPECT_EQ(ModeOf(g.TempDir), 0700u);
}

TEST(HeldPrivateFolder, NamesWithAFolderPartAreRefused) {
    ScratchFolder folder;
    const PrivateFolder* held = HeldPrivateFolder(folder.Path());
    ASSERT_NE(held, nullptr);
    EXPECT_EQ(HeldPrivateFolder(folder.Path()), held) << "held once, found again";
    WriteBytes(folder / "inside", "x");
    for (const std::string name : {"../escape", "", ".", "..", "sub/file"}) {
        EXPECT_FALSE(held->Write(name, "x")) << name;
        EXPECT_FALSE(held->Read(name, 10)) << name;
        EXPECT_FALSE(held->Map(name, 10)) << name;
    }
    // No refused name may have left a file behind, not even for "sub/file" or the empty name.
    EXPECT_EQ(folder.Names(), std::vector<std::string>{"inside"});
    ForgetHeldPrivateFolders();
}

// A mapped file shows the same bytes a read would: the first maxBytes of the file.
TEST(HeldPrivateFolder, MappedFilesShowTheirFirstBytes) {
    ScratchFolder folder;
    const PrivateFolder* held = HeldPrivateFolder(folder.Path());
    ASSERT_NE(held, nullptr);
    struct Case {
        std::string content;
        std::size_t maxBytes;
    };
    // The three cases are a file longer than the limit ("abcdef" cut to "abc"), one shorter than
    // it, and an empty one. mmap refuses a length of 0, yet Map must still succeed here and show
    // no bytes.
    for (const Case& c : {Case{"abcdef", 3}, Case{"abcdef", 100}, Case{"", 10}}) {
        SCOPED_TRACE(c.content + " at most " + std::to_string(c.maxBytes));
        // The mode is set after writing because the umask may leave the new file writable by
        // others, and such files are treated as absent.
        WriteBytes(folder / "file", c.content);
        ::chmod((folder / "file").c_str(), 0600);
        const auto mapped = held->Map("file", c.maxBytes);
        ASSERT_TRUE(mapped);
        EXPECT_EQ(mapped->Bytes(), held->Read("file", c.maxBytes));
        EXPECT_EQ(mapped->Bytes(), c.content.substr(0, c.maxBytes));
    }
    EXPECT_FALSE(held->Map("missing", 10));
    ForgetHeldPrivateFolders();
}

}  // namespace
}  // namespace discora

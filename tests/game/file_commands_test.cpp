/*
 * Drives the Load and Save commands, and loading at start-up, against a game already in progress,
 * with fakes standing in for the dialogs and the window. Each test queues the answers the player
 * would give, runs a command through a GameFlow, and then compares the logged messages, the game
 * state and the files on disk. The thread through the load tests is the safety copy at
 * AutoSavePath: the previous game comes back from it when a load fails, and it must be gone once
 * the command is finished.
 */
#include "game/file_commands.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "files/game_file.h"
#include "support/board_picture.h"
#include "support/fake_dialogs.h"
#include "support/game_in_progress.h"
#include "support/recording_controls.h"
#include "support/recording_window.h"
#include "support/scratch_folder.h"

namespace discora {
namespace {

using namespace test;

// Adds to the game in progress a way to write a second, different game to disk and a check that
// the first one is still whole. The tests reach the game through g, which the flow's commands
// change in place.
class LoadSaveTest : public GameInProgress {
  protected:
    // Builds a separate GameState, so g is untouched until a command loads the file. The path is
    // the same at each call, so a second fixture in one test replaces the first.
    std::string SaveFixture(const char* picture, std::int16_t side, std::int16_t mode,
                            std::int16_t comp, std::int16_t suggestions, std::int16_t level) {
        GameState other;
        other.Board = BoardFromPicture(picture);
        other.CurPlayer = side;
        other.GameMode = mode;
        other.CompPlayer = comp;
        other.SuggestCount = suggestions;
        other.Level = level;
        const std::string path = folder / "fixture.dsc";
        EXPECT_EQ(WriteGameFile(other, path), kTrue);
        return path;
    }
    // These are the values the test game starts with. A load that fails or is called off must
    // leave all of them, the suggestion count and level as well as the board.
    void ExpectPreviousGame() {
        EXPECT_EQ(PictureOf(g.Board), PictureOf(BoardFromPicture(kMidGame)));
        EXPECT_EQ(g.CurPlayer, 1);
        EXPECT_EQ(g.GameMode, 1);
        EXPECT_EQ(g.CompPlayer, 0);
        EXPECT_EQ(g.SuggestCount, 3);
        EXPECT_EQ(g.Level, 2);
    }
};

TEST_F(LoadSaveTest, LoadWithPlayerSettings) {
    // Side 0, mode 0, 7 suggestions and level 3 all differ from the game in progress (1, 1, 3 and
    // 2), so the checks below can tell a loaded value from a kept one. No answer is queued for the
    // question, and the settings are loaded, so the window's default answer does not decline them.
    const std::string path = SaveFixture(kOtherGameBoard, 0, 0, 1, 7, 3);
    dialogs.fileAnswers = {path};
    auto flow = Flow();
    LoadClick(flow);
    ASSERT_EQ(dialogs.fileRequests.size(), 1u);
    EXPECT_EQ(dialogs.fileRequests[0].title, "Open Game");
    EXPECT_EQ(dialogs.fileRequests[0].filterName, "SavedGames (*.dsc)");
    EXPECT_EQ(dialogs.fileRequests[0].defaultExtension, "dsc");
    EXPECT_EQ(dialogs.fileRequests[0].folder, folder.Path());
    EXPECT_EQ(window.Only("message"),
              (std::vector<std::string>{
                  "message question [Discora] Do you want to load player settings from the game "
                  "file?",
                  "message information [Discora - Load File] Load success."}));
    EXPECT_EQ(PictureOf(g.Board), PictureOf(BoardFromPicture(kOtherGameBoard)));
    EXPECT_EQ(g.CurPlayer, 0);
    EXPECT_EQ(g.GameMode, 0);
    EXPECT_EQ(g.SuggestCount, 7);
    EXPECT_EQ(g.Level, 3);
    // A finished load leaves no safety copy, neither in the state nor on disk.
    EXPECT_EQ(g.RestoreState, SafetyCopy::None);
    EXPECT_FALSE(std::filesystem::exists(AutoSavePath(g)));
}

TEST_F(LoadSaveTest, LoadWithoutPlayerSettingsGoesThroughTheSetupBoard) {
    dialogs.fileAnswers = {SaveFixture(kOtherGameBoard, 0, 1, 1, 7, 3)};
    window.answers = {MsgResult::No};
    auto flow = Flow();
    LoadClick(flow);
    // The setup board's OK takes the position into play through the new-game dialog; the load
    // is finished (setup mode ended, the safety copy deleted) only once the player has begun.
    EXPECT_EQ(window.Only("new game dialog").size(), 1u);
    // The load is still open here: the player could yet fail to begin, so the copy of the previous
    // game has to stay.
    EXPECT_EQ(g.SetupMode, kTrue);
    EXPECT_TRUE(std::filesystem::exists(AutoSavePath(g)));
    dialogs.Begin({});
    EXPECT_EQ(g.SetupMode, kFalse);
    EXPECT_FALSE(std::filesystem::exists(AutoSavePath(g)));
    // The count restarts at 0, which is neither the file's 7 nor the previous game's 3.
    EXPECT_EQ(g.SuggestCount, 0);
    EXPECT_EQ(PictureOf(g.Board), PictureOf(BoardFromPicture(kOtherGameBoard)));
    // The level is the file's 3 and not the previous game's 2, although the answer to the settings
    // question was No.
    EXPECT_EQ(g.Level, 3);
    EXPECT_TRUE(window.Only("message information [Discora - Restore").empty());
}

// Without the settings the position has to pass the setup board, which refuses a board with no
// counters. The file itself is readable, so this failure comes later than a damaged file's, yet it
// ends in the same restore.
TEST_F(LoadSaveTest, EmptyBoardLoadedWithoutSettingsBringsThePreviousGameBack) {
    dialogs.fileAnswers = {
        SaveFixture("........\n"
                    "........\n"
                    "........\n"
                    "........\n"
                    "........\n"
                    "........\n"
                    "........\n"
                    "........\n",
                    0, 1, 1, 0, 1)};
    window.answers = {MsgResult::No};
    auto flow = Flow();
    LoadClick(flow);
    EXPECT_EQ(g.SetupMode, kFalse);
    EXPECT_TRUE(window.Only("new game dialog").empty());
    // The refusal is the third message and the restore notice the last, so the player learns the
    // reason before the previous game returns.
    EXPECT_EQ(window.Only("message")[2],
              "message exclamation [Discora - Setup Board Error] There should be some counters "
              "on the board.");
    EXPECT_EQ(window.Only("message").back(),
              "message information [Discora - Restore previous game] Your previous game has "
              "been restored.");
    ExpectPreviousGame();
}

// The file's content cannot be read as a game. Three messages are expected: one before the
// failure, the failure itself, and the notice that the previous game is back.
TEST_F(LoadSaveTest, DamagedFileRestoresThePreviousGameExactly) {
    WriteBytes(folder / "bad.dsc", "\"E\",\"b\"\r\n");
    dialogs.fileAnswers = {folder / "bad.dsc"};
    auto flow = Flow();
    LoadClick(flow);
    const auto messages = window.Only("message");
    ASSERT_EQ(messages.size(), 3u);
    EXPECT_EQ(messages[1],
              "message critical [Discora - Load File Error] The game file could not be loaded.");
    EXPECT_EQ(messages[2],
              "message information [Discora - Restore previous game] Your previous game has "
              "been restored.");
    ExpectPreviousGame();
    EXPECT_FALSE(std::filesystem::exists(AutoSavePath(g)));
}

TEST_F(LoadSaveTest, DamagedFileWithoutASafetyCopyStartsANewGame) {
    WriteBytes(folder / "bad.dsc", "nonsense");
    dialogs.fileAnswers = {folder / "bad.dsc"};
    // This folder is not created, so the safety copy cannot be written and there is nothing to
    // restore from when the load fails. The new-game dialog takes the place of the restore.
    g.TempDir = folder / "missing-folder";
    auto flow = Flow();
    LoadClick(flow);
    const auto messages = window.Only("message");
    ASSERT_EQ(messages.size(), 3u);
    // Comparing from position 0 checks the beginning of the message and leaves its remaining text
    // open.
    EXPECT_EQ(messages[0].rfind("message critical [Discora] Discora was unable to save your "
                                "current game.",
                                0),
              0u);
    EXPECT_EQ(messages[2],
              "message critical [Discora - Load File Error] The game file could not be loaded.");
    EXPECT_EQ(window.Only("new game dialog").size(), 1u);
}

// A saved game named on the command line, in place of the first new-game dialog: Load's question
// and messages, no file dialog and no safety copy (there is no game before it); a file that
// cannot be played leads to the new-game dialog.
TEST_F(LoadSaveTest, FileNamedAtStartUpIsLoadedInPlaceOfTheNewGameDialog) {
    struct Case {
        const char* what;
        bool goodFile;
        MsgResult settings;
        std::vector<std::string> messages;
        std::size_t newGameDialogs;
    };
    const std::string question =
        "message question [Discora] Do you want to load player settings from the game file?";
    const std::string success = "message information [Discora - Load File] Load success.";
    const std::string failure =
        "message critical [Discora - Load File Error] The game file could not be loaded.";
    // The question comes even for the damaged file, so it is asked before the file is found to be
    // bad. Declining the settings costs one new-game dialog, because the position alone does not
    // say how play goes on.
    const Case cases[] = {
        {"with the player's settings", true, MsgResult::Yes, {question, success}, 0},
        {"without them", true, MsgResult::No, {question, success}, 1},
        {"a damaged file", false, MsgResult::Yes, {question, failure}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        window.log.clear();
        dialogs.fileRequests.clear();
        WriteBytes(folder / "bad.dsc", "nonsense");
        const std::string path =
            c.goodFile ? SaveFixture(kOtherGameBoard, 0, 0, 1, 7, 3) : folder / "bad.dsc";
        window.answers = {c.settings};
        auto flow = Flow();
        LoadFileAtStartUp(flow, path);
        // Beginning the game closes the dialog, so the next row does not start with the previous
        // one still open.
        if (dialogs.NewGameDialogOpen()) dialogs.Begin({});
        EXPECT_TRUE(dialogs.fileRequests.empty());
        EXPECT_EQ(window.Only("message"), c.messages);
        EXPECT_EQ(window.Only("new game dialog").size(), c.newGameDialogs);
        if (c.goodFile) EXPECT_EQ(PictureOf(g.Board), PictureOf(BoardFromPicture(kOtherGameBoard)));
        EXPECT_FALSE(std::filesystem::exists(AutoSavePath(g)));
    }
}

// The queued No goes to the first box that opens. One message in all means that the command
// stopped there, before the settings question; the file is a good one, so a load that went on
// would have changed the board and the side.
TEST_F(LoadSaveTest, NoSafetyCopyAndTheAnswerNoChangesNothing) {
    dialogs.fileAnswers = {SaveFixture(kOtherGameBoard, 0, 1, 1, 0, 1)};
    g.TempDir.clear();
    window.answers = {MsgResult::No};
    auto flow = Flow();
    LoadClick(flow);
    EXPECT_EQ(window.Only("message").size(), 1u);
    EXPECT_TRUE(window.Only("new game dialog").empty());
    ExpectPreviousGame();
}

// With four white counters and no black one neither side can ever move, so the game is over as
// soon as it is loaded. The result is the second message and at least one more follows it.
TEST_F(LoadSaveTest, FinishedPositionIsAnnouncedAtOnce) {
    dialogs.fileAnswers = {
        SaveFixture("WWWW....\n"
                    "........\n"
                    "........\n"
                    "........\n"
                    "........\n"
                    "........\n"
                    "........\n"
                    "........\n",
                    0, 0, 1, 0, 1)};
    auto flow = Flow();
    LoadClick(flow);
    const auto messages = window.Only("message");
    ASSERT_GE(messages.size(), 3u);
    EXPECT_EQ(messages[1], "message information [Discora] White wins...Game Over.");
    EXPECT_EQ(g.GameOver, kTrue);
}

// With no file answers queued, the fake dialogs act as cancelled. A stale safety copy is planted
// before each command, because the check would prove nothing if no copy had been there.
TEST_F(LoadSaveTest, CancelledDialogsAskNothingAndDropTheSafetyCopy) {
    WriteBytes(AutoSavePath(g), "left over");
    auto flow = Flow();
    LoadClick(flow);
    EXPECT_FALSE(std::filesystem::exists(AutoSavePath(g)));
    WriteBytes(AutoSavePath(g), "left over");
    SaveClick(flow);
    EXPECT_FALSE(std::filesystem::exists(AutoSavePath(g)));
    EXPECT_TRUE(window.Only("message").empty());
    ExpectPreviousGame();
}

TEST_F(LoadSaveTest, SaveWritesTheGameAndRefusesAnEmptyBoard) {
    dialogs.fileAnswers = {folder / "mine.dsc"};
    auto flow = Flow();
    SaveClick(flow);
    EXPECT_EQ(dialogs.fileRequests.at(0).title, "Save Game");
    EXPECT_EQ(window.Only("message"),
              (std::vector<std::string>{
                  "message information [Discora - Save File] File saved sucessfully."}));
    // Reading the file back through the parser shows that what was saved can be loaded again,
    // which the success message alone does not.
    const auto saved = ParseGameFile(ReadBytes(folder / "mine.dsc"));
    ASSERT_TRUE(saved);
    EXPECT_TRUE(saved->Board.SameSquares(g.Board));

    window.Clear();
    g.Board.Fill(Cell::Empty);
    SaveClick(flow);
    // The one request counted is the first save's: the empty board is refused before a name is
    // asked for.
    EXPECT_EQ(dialogs.fileRequests.size(), 1u);  // no dialog this time
    EXPECT_EQ(window.Only("message"),
              (std::vector<std::string>{
                  "message critical [Discora - Save Game Error] An empty game board cannot be "
                  "saved. Place some counters on the board before saving."}));
}

// A save that fails halfway must not cost the player the older file under the same name: its bytes
// have to be exactly as before, neither cut short nor mixed with the new game.
TEST_F(LoadSaveTest, FailedSaveKeepsTheEarlierFile) {
    const std::string path = folder / "mine.dsc";
    WriteBytes(path, "earlier save");
    dialogs.fileAnswers = {path};
    auto flow = Flow();
    {
        // The object's scope is the inner block, so the save alone runs under the restriction and
        // the checks come after it.
        NoFileGrowth diskFull;
        SaveClick(flow);
    }
    EXPECT_EQ(window.Only("message"),
              (std::vector<std::string>{
                  "message critical [Discora - Save File Error] The file could not be saved."}));
    EXPECT_EQ(ReadBytes(path), "earlier save");
}

}  // namespace
}  // namespace discora

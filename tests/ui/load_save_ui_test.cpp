/*
 * Drives the Save and Load menu entries with real files in the test's folder. File names and
 * replies are queued in services before an entry is triggered, because the game asks for them
 * while it handles the entry. A game saved from play returns with its board, level and turn, while
 * a file without settings leads through the new-game dialog first.
 */
#include "files/game_file.h"
#include "game/load_into_play.h"
#include "game_fixture.h"
#include "support/board_picture.h"
#include "support/recording_controls.h"

namespace discora::test {
namespace {

TEST_F(GameWindowTest, SaveThenLoadBackWithItsSettings) {
    StartGame({.blackStarts = true, .userBlack = true});
    ClickSquare(SquareIndex(5, 3));
    ASSERT_TRUE(WaitUntil([&] { return IdleForPlayer(); }));
    form->action(Menu::Level3)->trigger();
    const std::string saved = dir + "/game.dsc";
    const std::string position = PictureOf(game.Board);
    services.fileAnswers = {saved};
    form->action(Menu::Save)->trigger();
    EXPECT_EQ(services.Messages().back(),
              "message information [Discora - Save File] File saved sucessfully.");

    // Play on, change the level, then load the saved game back.
    ClickSquare(FirstLegalSquare());
    // Board and level now both differ from the saved ones, so the checks after loading cannot pass
    // by leaving the game as it was.
    ASSERT_TRUE(WaitUntil([&] { return IdleForPlayer(); }));
    form->action(Menu::Level1)->trigger();
    services.fileAnswers = {saved};
    services.answers = {MsgResult::Yes};
    form->action(Menu::Load)->trigger();
    EXPECT_EQ(PictureOf(game.Board), position);
    EXPECT_EQ(game.Level, 3);
    EXPECT_TRUE(form->action(Menu::Level3)->isChecked());
    EXPECT_EQ(form->levelText(), "3");
    EXPECT_EQ(game.CurPlayer, 0);
    EXPECT_EQ(form->statusText(), "An ancient game of strategy from the mysterious east.");
    EXPECT_FALSE(std::filesystem::exists(dir + "/current.sav"));
}

TEST_F(GameWindowTest, LoadWithoutSettingsOpensTheNewGameDialogOnTheFilesBoard) {
    StartGame();
    GameState other;
    other.Board = BoardFromPicture(kOtherGameBoard);
    const std::string path = dir + "/other.dsc";
    ASSERT_EQ(WriteGameFile(other, path), kTrue);
    services.fileAnswers = {path};
    services.answers = {MsgResult::No};
    form->action(Menu::Load)->trigger();
    // These choices, not the file, decide the rest: two players give GameMode 0, and white
    // starting gives CurPlayer 1.
    BeginNewGame({.againstComputer = false, .blackStarts = false});
    EXPECT_EQ(PictureOf(game.Board), PictureOf(other.Board));  // no starting counters added
    EXPECT_EQ(game.GameMode, 0);
    EXPECT_EQ(game.CurPlayer, 1);
    EXPECT_EQ(game.SetupMode, kFalse);
    EXPECT_EQ(game.SuggestCount, 0);
    EXPECT_TRUE(form->isVisible());
}

TEST_F(GameWindowTest, GameSavedDuringASuggestionReadsBack) {
    StartGame();
    form->action(Menu::SuggestMove)->trigger();
    ASSERT_TRUE(WaitUntil([&] { return game.TimerJob == kSuggestionShown; }));
    ASSERT_EQ(game.Board(game.BestCol, game.BestRow), Cell::Highlight);
    // The save happens while the suggestion is on the board.
    const std::string path = dir + "/during.dsc";
    services.fileAnswers = {path};
    form->action(Menu::Save)->trigger();
    GameState reread;
    RecordingWindow quiet;
    std::vector<std::string> log;
    RecordingControls controls(log);
    // The file is read into a separate state, leaving the running game and its BestCol and BestRow
    // as they are for the next check.
    ASSERT_EQ(ReadGameFile(reread, quiet, controls, path, 0), kTrue);
    // The highlight is a mark, not a counter, so the file must hold an empty square there.
    EXPECT_EQ(reread.Board(game.BestCol, game.BestRow), Cell::Empty);
}

}  // namespace
}  // namespace discora::test

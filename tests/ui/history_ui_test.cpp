/*
 * Plays moves as clicks named in Othello notation, then takes them back, replays, copies and
 * pastes them through the menu, and checks how the board, the history, the menu entries, the move
 * list and the marks follow. History.Size() is the number of recorded moves and History.Current()
 * the position reached in them, so undoing lowers the second while Redo still has moves to play.
 * Between two players one click follows another at once; against the computer a test waits for the
 * reply, unless the pending reply is what it examines. The paste tests fill the application's
 * clipboard before the paste they check.
 */
#include <QClipboard>
#include <QListWidget>

#include "files/transcript.h"
#include "game_fixture.h"
#include "support/board_picture.h"
#include "support/scratch_folder.h"
#include "ui/board_square.h"
#include "ui/move_list.h"

namespace discora::test {
namespace {

// Shorthands over the window fixture, so that the tests read as lists of moves and menu entries.
class HistoryUiTest : public GameWindowTest {
  protected:
    // Plays a move by its name in Othello notation, for the side to move, with a click.
    void Click(const char* square) {
        // For "f5" the letter gives 'f' - 'a' + 1 = 6, which StandardColumn turns into the board's
        // own column, and the digit gives row 5. Nothing checks the name, so it has to be a letter
        // from a to h followed by a digit from 1 to 8.
        ClickSquare(SquareIndex(StandardColumn(square[0] - 'a' + 1), square[1] - '0'));
    }
    void Trigger(Menu item) { form->action(item)->trigger(); }
};

TEST_F(HistoryUiTest, TheEntriesAndTheirKeys) {
    StartGame();
    EXPECT_EQ(form->action(Menu::UndoMove)->text(), "&Undo Move");
    EXPECT_EQ(form->action(Menu::UndoMove)->shortcut(), QKeySequence("Ctrl+Z"));
    EXPECT_EQ(form->action(Menu::RedoMove)->text(), "&Redo Move");
    EXPECT_EQ(form->action(Menu::RedoMove)->shortcut(), QKeySequence("Ctrl+Shift+Z"));
    EXPECT_EQ(form->action(Menu::CopyGame)->text(), "&Copy Game");
    EXPECT_EQ(form->action(Menu::PasteGame)->text(), "&Paste Game");
}

TEST_F(HistoryUiTest, AgainstTheComputerUndoTakesBothMovesAndTheComputerWaits) {
    StartGame();  // the player black against the computer
    Click("f5");
    ASSERT_TRUE(WaitUntil([&] { return IdleForPlayer(); }));
    // Black's f5 and white's reply: the single Undo below has to take back both, and the single
    // Redo to bring both back.
    ASSERT_EQ(game.History.Size(), 2u);
    const std::string afterReply = PictureOf(game.Board);
    // Changed by hand after the moves, to show that going back and forward again does not lose the
    // count.
    game.SuggestCount = 3;
    Trigger(Menu::UndoMove);
    EXPECT_TRUE(game.Board.SameSquares(StandardOpening().board));
    EXPECT_EQ(form->blackScoreText(), "2");
    EXPECT_EQ(form->statusText(), "Blacks turn...");
    EXPECT_FALSE(form->sideToMoveIsWhite());
    EXPECT_FALSE(form->matchStepsPending()) << "the computer waits for the player";
    EXPECT_EQ(game.TimerJob, kNoJob);
    Trigger(Menu::RedoMove);
    EXPECT_EQ(PictureOf(game.Board), afterReply);
    EXPECT_EQ(game.SuggestCount, 3);
    EXPECT_FALSE(form->matchStepsPending());
}

TEST_F(HistoryUiTest, UndoWhileTheComputersMoveIsPendingEndsIt) {
    StartGame();
    Click("f5");
    // No wait here: the reply has to be still pending when Undo comes. A job that outlived the
    // Undo would play a white move on the opening board, where it is black's turn.
    ASSERT_NE(game.TimerJob, kNoJob);
    ASSERT_TRUE(form->matchStepsPending());
    Trigger(Menu::UndoMove);
    EXPECT_TRUE(game.Board.SameSquares(StandardOpening().board));
    EXPECT_EQ(game.TimerJob, kNoJob);
    EXPECT_FALSE(form->matchStepsPending());
    EXPECT_EQ(game.CurPlayer, 0);
}

TEST_F(HistoryUiTest, NothingIsTakenInSetupMode) {
    StartGame({.againstComputer = false});
    Click("f5");
    Trigger(Menu::SetupBoard);
    ASSERT_TRUE(form->setupBoard());
    const std::string board = PictureOf(game.Board);
    Trigger(Menu::UndoMove);
    Trigger(Menu::PasteGame);
    EXPECT_EQ(PictureOf(game.Board), board);
    // Still at the one move played: Undo was refused and did not merely leave the picture alone.
    EXPECT_EQ(game.History.Current(), 1u);
}

TEST_F(HistoryUiTest, UndoAfterTheEndLiftsTheVeilBetweenTwoPlayers) {
    StartGame({.againstComputer = false});
    services.answers.clear();
    // A complete game in nine moves: the last one, c5, turns white's five remaining counters,
    // leaving 13 black and no white, so neither side can move.
    for (const char* square : {"e6", "f4", "e3", "f6", "g5", "d6", "e7", "f5", "c5"}) Click(square);
    ASSERT_TRUE(form->veilShown());
    Trigger(Menu::UndoMove);
    EXPECT_FALSE(form->veilShown());
    EXPECT_EQ(game.GameOver, kFalse);
    EXPECT_TRUE(form->action(Menu::SuggestMove)->isEnabled());
    EXPECT_EQ(game.History.Current(), 8u) << "between two players, one move";
}

TEST_F(HistoryUiTest, CopyAndPasteThroughTheClipboard) {
    StartGame({.againstComputer = false});
    for (const char* square : {"f5", "d6", "c3"}) Click(square);
    Trigger(Menu::CopyGame);
    EXPECT_EQ(QApplication::clipboard()->text(), "f5d6c3");

    const std::string board = PictureOf(game.Board);
    // The first four moves can be played and only the fifth cannot be read. The paste is refused
    // as a whole: the history stays at 3 moves and does not grow to 4.
    QApplication::clipboard()->setText("f5 d6 c3 d3 c9");
    Trigger(Menu::PasteGame);
    EXPECT_EQ(services.Messages().back(),
              "message exclamation [Discora - Paste Game] The game could not be pasted. The move "
              "5 (\"c9\") cannot be read.");
    EXPECT_EQ(PictureOf(game.Board), board);
    EXPECT_EQ(game.History.Size(), 3u);

    QApplication::clipboard()->setText("f5d6c3d3c4f4");
    Trigger(Menu::PasteGame);  // OK to the question
    EXPECT_EQ(game.History.Size(), 6u);
    // After six moves without a pass it is black's turn again.
    EXPECT_EQ(form->statusText(), "Blacks turn...");
    Trigger(Menu::UndoMove);
    // Copy writes the moves up to the current position, so the f4 just taken back is left out.
    Trigger(Menu::CopyGame);
    EXPECT_EQ(QApplication::clipboard()->text(), "f5d6c3d3c4");
}

TEST_F(HistoryUiTest, PasteAsksAsNewDoesWhileTheGameIsInProgress) {
    const std::string question =
        "message exclamation [Discora - New Game] This will end your current game.";
    StartGame({.againstComputer = false});
    Click("f5");
    const std::string board = PictureOf(game.Board);
    QApplication::clipboard()->setText("f5d6c3");
    services.answers = {MsgResult::Cancel};
    Trigger(Menu::PasteGame);
    EXPECT_EQ(services.Messages().back(), question);
    EXPECT_EQ(PictureOf(game.Board), board);
    // The pasted text holds three moves; a count of 1 shows that none of them was taken.
    EXPECT_EQ(game.History.Size(), 1u);

    // New asks the same question in the same box.
    services.answers = {MsgResult::Cancel};
    Trigger(Menu::New);
    EXPECT_EQ(services.Messages().back(), question);

    services.answers = {MsgResult::Ok};
    Trigger(Menu::PasteGame);
    EXPECT_EQ(game.History.Size(), 3u);
    // The pasted game's history is the one Undo goes back through.
    Trigger(Menu::UndoMove);
    Trigger(Menu::CopyGame);
    EXPECT_EQ(QApplication::clipboard()->text(), "f5d6");

    // After the end of a game nothing is left to lose: no question.
    services.answers = {MsgResult::Ok};
    QApplication::clipboard()->setText("e6f4e3f6g5d6e7f5c5");
    // Two moves are still in play here, so this paste asks and uses up the Ok. It brings in the
    // nine-move game that ends with white wiped out, which raises the veil for the next step.
    Trigger(Menu::PasteGame);
    ASSERT_TRUE(form->veilShown());
    // Counted after the finished game is in place, so that only the next paste is measured.
    const std::size_t asked = services.Messages().size();
    QApplication::clipboard()->setText("f5d6c3d3");
    Trigger(Menu::PasteGame);
    EXPECT_EQ(services.Messages().size(), asked);
    EXPECT_EQ(game.History.Size(), 4u);
    EXPECT_FALSE(form->veilShown());
}

TEST_F(HistoryUiTest, UndoAndRedoAreEnabledOnlyWithSomethingToTakeBackOrPlayAgain) {
    // Undo first, Redo second, read afresh at each call.
    const auto entries = [this] {
        return std::pair(form->action(Menu::UndoMove)->isEnabled(),
                         form->action(Menu::RedoMove)->isEnabled());
    };
    using Entries = std::pair<bool, bool>;
    StartGame({.againstComputer = false});
    EXPECT_EQ(entries(), Entries(false, false)) << "a new game";
    Click("f5");
    EXPECT_EQ(entries(), Entries(true, false)) << "after a move";
    Trigger(Menu::UndoMove);
    EXPECT_EQ(entries(), Entries(false, true)) << "back at the start";
    Trigger(Menu::RedoMove);
    EXPECT_EQ(entries(), Entries(true, false)) << "played again";
    Trigger(Menu::SetupBoard);
    ASSERT_TRUE(form->setupBoard());
    // A move is in the history, yet both entries are off for as long as the board is being set up.
    EXPECT_EQ(entries(), Entries(false, false)) << "setup mode";
}

TEST_F(HistoryUiTest, UndoWaitsForThePlayersFirstMoveAgainstTheComputer) {
    StartGame({.userBlack = false});  // the computer opens
    ASSERT_TRUE(WaitUntil([&] { return IdleForPlayer(); }));
    // One move is recorded, but it is the computer's. Undo goes back to a turn of the player's,
    // and there is no earlier one, so the entry stays off.
    ASSERT_EQ(game.History.Size(), 1u);
    EXPECT_FALSE(form->action(Menu::UndoMove)->isEnabled())
        << "the computer's move is not the player's";
    EXPECT_FALSE(form->action(Menu::RedoMove)->isEnabled());
}

TEST_F(HistoryUiTest, TheMoveListFollowsTheGameAndItsClicksGoBackAndForward) {
    StartGame({.againstComputer = false});
    // The list does not exist before it is first asked for. Switching it off later only hides it,
    // which is why the end of this test can still call isVisible() on it.
    EXPECT_EQ(form->moveList(), nullptr) << "off until asked for";
    const int narrow = form->width();
    Trigger(Menu::MoveList);
    ASSERT_TRUE(form->moveList());
    EXPECT_TRUE(form->moveList()->isVisible());
    EXPECT_TRUE(form->action(Menu::MoveList)->isChecked());
    EXPECT_GT(form->width(), narrow);
    QListWidget* lines = form->moveList()->list();
    for (const char* square : {"f5", "d6", "c3"}) Click(square);
    // Row 0 is the start and row n the position after n moves, so three moves make four rows and
    // c3 is in row 3.
    ASSERT_EQ(lines->count(), 4);
    EXPECT_EQ(lines->item(3)->text(), "3. Black c3");
    EXPECT_EQ(lines->currentRow(), 3);
    EXPECT_TRUE(lines->item(3)->font().bold());

    const QRect first = lines->visualItemRect(lines->item(1));
    // visualItemRect gives viewport coordinates, so the click goes to the viewport and not to the
    // list itself.
    QTest::mouseClick(lines->viewport(), Qt::LeftButton, {}, first.center());
    // Row 1 is the position after f5: one click goes back two moves, and white (1) is to play.
    EXPECT_EQ(game.History.Current(), 1u);
    EXPECT_EQ(game.CurPlayer, 1);
    EXPECT_EQ(lines->currentRow(), 1);
    EXPECT_FALSE(lines->item(3)->font().bold());
    Trigger(Menu::RedoMove);
    // Redo goes one move forward from row 1; it does not jump to the end of the list.
    EXPECT_EQ(lines->currentRow(), 2);

    Trigger(Menu::MoveList);
    EXPECT_FALSE(form->moveList()->isVisible());
    EXPECT_EQ(form->width(), narrow);
}

TEST_F(HistoryUiTest, MarksAreOffByDefaultAndTheirOptionsLiveInAFileOfTheirOwn) {
    StartGame({.againstComputer = false});
    // Taken before the view options are touched, for the comparison of the file at the end.
    const std::string settings = ReadBytes(dir + "/discora.ini");
    Click("f5");
    const int f5 = SquareIndex(StandardColumn(6), 5);
    // Checked after a move, when there is a last move that could be marked.
    for (int index = 1; index <= 64; ++index)
        ASSERT_EQ(form->grid(index)->mark(), BoardMark::None) << index;
    EXPECT_FALSE(form->action(Menu::ShowLastMove)->isChecked());

    Trigger(Menu::ShowLastMove);
    Trigger(Menu::ShowLegalMoves);
    EXPECT_EQ(form->grid(f5)->mark(), BoardMark::LastMove);
    int legal = 0;
    // With both options on, f5 carries the last-move mark and is not counted here.
    for (int index = 1; index <= 64; ++index)
        legal += form->grid(index)->mark() == BoardMark::Legal ? 1 : 0;
    EXPECT_EQ(legal, 3) << "white's replies to f5";
    // The mark is painted over the counter.
    const QImage marked = form->grid(f5)->grab().toImage();
    // Same square, same counter: with only the mark taken away, a difference between the two
    // pictures is the mark's.
    form->grid(f5)->setMark(BoardMark::None);
    EXPECT_NE(form->grid(f5)->grab().toImage(), marked);

    // The file is written as soon as an entry is switched, without closing the window. The
    // comparison is exact, down to the order of the keys and the plain "\n" line ends.
    EXPECT_EQ(ReadBytes(dir + "/view.ini"),
              "[View]\nShowLastMove=1\nShowLegalMoves=1\nMoveList=0\nZoom=100\n");
    EXPECT_EQ(ReadBytes(dir + "/discora.ini"), settings) << "the settings file keeps its bytes";

    // A new start reads them back.
    RestartGameWindow();
    StartGame({.againstComputer = false});
    EXPECT_TRUE(form->action(Menu::ShowLastMove)->isChecked());
    EXPECT_TRUE(game.ShowLegalMoves);
}

}  // namespace
}  // namespace discora::test

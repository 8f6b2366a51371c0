/*
 * Plays games by square name and checks what undo, redo, jumping to a ply, copying and pasting do
 * to them. Each test begins a game through Begin, makes moves through Play, and runs a history
 * command on a GameFlow over the same state. The history is the record the commands move through;
 * the board, the side to move, the game-over state and the computer's job must all agree with the
 * ply it stands at. Two tests at the end check the rows of the move list and the marks drawn on
 * the board.
 */
#include "game/history_commands.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/rules.h"
#include "files/transcript.h"
#include "game/board_marks.h"
#include "game/input_gate.h"
#include "game/match.h"
#include "game/move_list_rows.h"
#include "game/new_game.h"
#include "game/transitions.h"
#include "support/board_picture.h"
#include "support/fake_dialogs.h"
#include "support/fake_search.h"
#include "support/recording_controls.h"
#include "support/recording_window.h"

namespace discora {
namespace {

using test::PictureOf;

// A game begun through the new-game dialog's Begin, black first, moves played by square name
// for whichever side is to move, as the player's clicks and the turn timer's moves play them.
class HistoryCommandsTest : public ::testing::Test {
  protected:
    // Controls and dialogs write to the window's own log, so a test sees all entries in one
    // sequence. The two callbacks join the controls to the match, which lets commands that know
    // nothing of the match settle it or drop its pending work.
    HistoryCommandsTest() : controls(window.log), dialogs(window.log) {
        g.AnimCounters = kFalse;
        g.Board.Fill(Cell::Empty);
        g.CurPlayer = 1;
        controls.onSettle = [this] { match.Settle(); };
        controls.onDrop = [this] { match.DropPending(); };
    }
    GameFlow Flow() { return {g, window, controls, dialogs}; }

    // As New leaves the game before the dialog's Begin: an empty board, white's turn shown.
    void Begin(bool againstComputer, bool blackStarts = true) {
        g.Board.Fill(Cell::Empty);
        g.CurPlayer = 1;
        BeginGame(g, window, controls, {againstComputer, blackStarts, false});
    }
    // Takes two characters a move: "f5" gives StandardColumn(6) and row 5, StandardColumn turning
    // the notation's column into the board's. Moves are played directly on the match with the
    // clock standing still, so a job posted by the last move is still there for the test to read.
    void Play(const std::string& moves) {
        for (std::size_t i = 0; i + 1 < moves.size(); i += 2) {
            match.DropPending();  // the computer's moves come from here too
            const int col = StandardColumn(moves[i] - 'a' + 1);
            match.PlayerMove(col, moves[i + 1] - '0');
        }
    }

    // Members are built in this order. The window must exist before the controls and dialogs that
    // take its log, and the match comes last because it is given the others.
    GameState g;
    test::RecordingWindow window;
    test::RecordingControls controls;
    test::FakeDialogs dialogs;
    ManualScheduler clock;
    test::FakeSearch search;
    Match match{g, window, controls, clock, search};
};

TEST_F(HistoryCommandsTest, BeginGameStartsFromDiscorasOpeningWhichIsTheStandardOne) {
    Begin(false);
    EXPECT_TRUE(g.History.Started());
    EXPECT_TRUE(SamePosition(g.History.PositionAt(0), StandardOpening()));
    Play("f5d6c3d3c4");
    EXPECT_EQ(g.History.Size(), 5u);
    EXPECT_EQ(CopyGame(g), "f5d6c3d3c4");
}

// With no computer in the game one step is one ply. After three moves it is white's turn (1),
// after two black's (0), and the undone moves stay in the history, so redo can replay them up to
// the third and no further.
TEST_F(HistoryCommandsTest, TwoPlayersUndoAndRedoOneMoveEach) {
    Begin(false);
    Play("f5d6");
    const std::string afterTwo = PictureOf(g.Board);
    Play("c3");
    const std::string afterThree = PictureOf(g.Board);
    g.SuggestCount = 4;
    GameFlow flow = Flow();
    ASSERT_TRUE(UndoMove(flow));
    EXPECT_EQ(PictureOf(g.Board), afterTwo);
    EXPECT_EQ(g.CurPlayer, 0);
    EXPECT_EQ(g.History.Current(), 2u);
    ASSERT_TRUE(UndoMove(flow));
    ASSERT_TRUE(UndoMove(flow));
    EXPECT_TRUE(g.Board.SameSquares(StandardOpening().board));
    EXPECT_FALSE(UndoMove(flow)) << "nothing before the start";
    ASSERT_TRUE(RedoMove(flow));
    ASSERT_TRUE(RedoMove(flow));
    ASSERT_TRUE(RedoMove(flow));
    EXPECT_EQ(PictureOf(g.Board), afterThree);
    EXPECT_EQ(g.CurPlayer, 1);
    EXPECT_FALSE(RedoMove(flow));
    EXPECT_EQ(g.SuggestCount, 4) << "undo and redo never change the suggestion count";
    EXPECT_EQ(g.TimerJob, kNoJob);
}

TEST_F(HistoryCommandsTest, AgainstTheComputerUndoTakesThePlayersMoveAndTheRepliesSince) {
    Begin(true);  // the player black, the computer white
    ASSERT_EQ(g.CompPlayer, 1);
    Play("f5d6c3d3");
    // Works on a copy of the history, so looking up the position after two plies does not move the
    // game itself.
    const std::string beforeC3 = [&] {
        GameHistory h = g.History;
        h.GoTo(2);
        return PictureOf(h.CurrentPosition().board);
    }();
    GameFlow flow = Flow();
    ASSERT_TRUE(UndoMove(flow));
    // Both d3, the computer's reply, and c3 are taken back, from ply 4 to ply 2. Stopping at 3
    // would leave the computer to move, and it would simply play again.
    EXPECT_EQ(g.History.Current(), 2u);
    EXPECT_EQ(PictureOf(g.Board), beforeC3);
    EXPECT_EQ(g.CurPlayer, 0);
    EXPECT_EQ(g.TimerJob, kNoJob) << "the computer waits for the player's move";
    // The player's own move hands the turn on as always, and the computer is to move.
    Play("c4");
    EXPECT_EQ(g.TimerJob, kComputerToMove);
    // Two plies were left and c4 makes three; the undone c3 and d3 can no longer be redone.
    EXPECT_EQ(g.History.Size(), 3u) << "another move replaced the rest";
}

TEST_F(HistoryCommandsTest, RedoHandsTheTurnToTheComputerWhenItIsItsTurn) {
    Begin(true);
    Play("f5d6c3");
    match.DropPending();  // its reply had not come yet
    GameFlow flow = Flow();
    // Here the computer has not replied, so undo takes back c3 alone.
    ASSERT_TRUE(UndoMove(flow));
    EXPECT_EQ(g.TimerJob, kNoJob);
    ASSERT_TRUE(RedoMove(flow));
    EXPECT_EQ(g.History.Current(), 3u);
    EXPECT_EQ(g.TimerJob, kComputerToMove);
}

TEST_F(HistoryCommandsTest, UndoEndsAPendingMoveOrSuggestion) {
    for (const std::int16_t job : {kComputerSquareShown, kSuggestionShown}) {
        Begin(false);
        Play("f5d6");
        // Sets up by hand what the match leaves while a chosen square is on show: the job, the
        // choice and the highlight on the board. All three must go, or the highlight would stay on
        // a board that has moved back.
        g.TimerJob = job;
        g.BestCol = 3;
        g.BestRow = 3;
        g.Board(3, 3) = Cell::Highlight;
        GameFlow flow = Flow();
        ASSERT_TRUE(UndoMove(flow));
        EXPECT_EQ(g.TimerJob, kNoJob);
        EXPECT_EQ(g.BestCol, 0);
        EXPECT_EQ(g.Board(3, 3), Cell::Empty);
    }
}

TEST_F(HistoryCommandsTest, UndoFromTheEndLiftsTheGameOverAndRedoBringsItBack) {
    // The shortest game: nine moves and black has taken every white counter.
    Begin(false);
    // An odd number of moves with black first, so black makes the last one and undo gives black
    // the turn again.
    Play("e6f4e3f6g5d6e7f5c5");
    ASSERT_EQ(g.GameOver, kTrue);
    ASSERT_TRUE(window.veil);
    GameFlow flow = Flow();
    // Empties the log, so that "sugmov on" found below comes from the undo.
    window.Clear();
    ASSERT_TRUE(UndoMove(flow));
    EXPECT_EQ(g.GameOver, kFalse);
    EXPECT_FALSE(window.veil);
    EXPECT_NE(std::find(window.log.begin(), window.log.end(), "sugmov on"), window.log.end());
    ASSERT_TRUE(RedoMove(flow));
    EXPECT_EQ(g.GameOver, kTrue);
    EXPECT_TRUE(window.veil);
}

TEST_F(HistoryCommandsTest, GoToPlyGoesBackAndForward) {
    Begin(false);
    Play("f5d6c3d3c4");
    GameFlow flow = Flow();
    // Ply 1 is the position after f5, with white to move; ply 4 is after d3, with black to move.
    // The fifth move stays in the history although the copy leaves it out.
    GoToPly(flow, 1);
    EXPECT_EQ(g.History.Current(), 1u);
    EXPECT_EQ(g.CurPlayer, 1);
    GoToPly(flow, 4);
    EXPECT_EQ(g.History.Current(), 4u);
    EXPECT_EQ(g.CurPlayer, 0);
    EXPECT_EQ(CopyGame(g), "f5d6c3d3") << "the copy is the game as the board shows it";
}

TEST_F(HistoryCommandsTest, PasteReplacesTheGameOrNamesTheFirstBadMoveAndLeavesItAlone) {
    Begin(false);
    Play("f5d6");
    const std::string board = PictureOf(g.Board);
    GameFlow flow = Flow();
    window.Clear();
    // Four legal moves come before a1, yet none of them may reach the board: the whole text is
    // checked before the game is replaced.
    EXPECT_FALSE(PasteGame(flow, "f5d6c3d3a1"));
    EXPECT_EQ(window.log, (std::vector<std::string>{
                              "message exclamation [Discora - Paste Game] The game could not be "
                              "pasted. The move 5 (a1) is not legal for Black."}));
    EXPECT_EQ(PictureOf(g.Board), board);
    EXPECT_EQ(g.History.Size(), 2u);
    EXPECT_EQ(g.CurPlayer, 0);

    // Spaces between the moves are accepted, while a copy is written without them.
    ASSERT_TRUE(PasteGame(flow, "f5 d6 c3 d3 c4 f4"));
    EXPECT_EQ(g.History.Size(), 6u);
    EXPECT_EQ(g.CurPlayer, 0);
    EXPECT_EQ(CopyGame(g), "f5d6c3d3c4f4");
    ASSERT_TRUE(UndoMove(flow));
    EXPECT_EQ(CopyGame(g), "f5d6c3d3c4");
}

TEST_F(HistoryCommandsTest, AGameBegunWithWhiteCopiesItsStartPosition) {
    Begin(false, false);
    ASSERT_EQ(g.CurPlayer, 1);
    Play("e6");
    const std::string copied = CopyGame(g);
    // Bare moves are read from the standard opening with black first, so this game has to carry
    // its start. The 64 characters are the squares row by row: 27 empty, X and O, 6 empty, O and
    // X, 27 empty. The O after the space is the side to move, white, and the moves follow on the
    // next line.
    EXPECT_EQ(copied, "---------------------------XO------OX--------------------------- O\ne6");
    const std::string board = PictureOf(g.Board);
    GameFlow flow = Flow();
    // A game begun by black lies between copy and paste, so the pasted text has to change both the
    // board and the side.
    Begin(false);
    ASSERT_TRUE(PasteGame(flow, copied));
    EXPECT_EQ(PictureOf(g.Board), board);
    EXPECT_EQ(g.CurPlayer, 0);
}

TEST_F(HistoryCommandsTest, MoveListRowsNumberTheMovesAndShowThePasses) {
    GameHistory h;
    EXPECT_TRUE(MoveListRows(h).empty()) << "no game yet";
    h.Start(StandardOpening());
    h.Record({0, StandardColumn(6), 5}, {});
    // The history takes the plies as given; white could have moved here, which lets a short list
    // include a pass.
    h.Record(Ply::Pass(1), {});
    h.Record({0, StandardColumn(4), 6}, {});
    h.GoTo(2);
    std::vector<std::string> texts;
    std::vector<std::size_t> counts;
    for (const MoveListRow& row : MoveListRows(h)) {
        texts.push_back(row.text);
        counts.push_back(row.count);
    }
    // A pass gets a row but no number, so d6 is black's move 2 while its count is 3. Rows after
    // the current ply are still listed.
    EXPECT_EQ(texts,
              (std::vector<std::string>{"Start", "1. Black f5", "White passes", "2. Black d6"}));
    EXPECT_EQ(counts, (std::vector<std::size_t>{0, 1, 2, 3}));
    EXPECT_EQ(CurrentRow(h), 2u);
}

TEST_F(HistoryCommandsTest, BoardMarksShowTheLastMoveAndThePersonsLegalSquares) {
    Begin(true);  // the player black, the computer white
    // Asks for the marks afresh at each call, so later changes to g are seen.
    const auto count = [&](BoardMark kind) {
        const auto marks = BoardMarks(g);
        return std::count(marks.begin(), marks.end(), kind);
    };
    EXPECT_EQ(count(BoardMark::Legal), 0) << "off by default";
    g.ShowLegalMoves = true;
    g.ShowLastMove = true;
    EXPECT_EQ(count(BoardMark::Legal), 4);
    EXPECT_EQ(count(BoardMark::LastMove), 0) << "no move yet";
    Play("f5");
    EXPECT_EQ(count(BoardMark::Legal), 0) << "the computer's turn";
    const int f5 = SquareIndex(StandardColumn(6), 5);
    // Square indexes start at 1 and the marks at 0, hence the subtraction.
    EXPECT_EQ(BoardMarks(g)[f5 - 1], BoardMark::LastMove);
    Play("d6");
    g.TimerJob = kNoJob;
    EXPECT_EQ(count(BoardMark::Legal), 5) << "black's replies to f5 d6: c3 to c7";
    g.TimerJob = kSuggestionShown;
    EXPECT_EQ(count(BoardMark::Legal), 0) << "not while a suggestion shows";
    g.TimerJob = kNoJob;
    g.SetupMode = kTrue;
    // Neither count can be negative, so a sum of 0 means that both are 0.
    EXPECT_EQ(count(BoardMark::Legal) + count(BoardMark::LastMove), 0) << "nor in setup mode";
}

}  // namespace
}  // namespace discora

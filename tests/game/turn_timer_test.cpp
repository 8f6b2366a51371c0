/*
 * Drives the turn timer one tick at a time on known boards and checks what it leaves in the game
 * state and in a log of window and control calls. A posted TimerJob is the input: one tick finds a
 * square and highlights it, and the next pauses, then plays it or, for a suggestion, takes it off.
 * At the Master level the computer's own move is instead handed to a worker, which thinks when the
 * test calls RunAll, so the tick ends with the job still pending. Window and controls write to one
 * shared log, which lets the tests check order across both.
 */
#include "game/turn_timer.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "game/transitions.h"
#include "support/board_picture.h"
#include "support/manual_worker.h"
#include "support/recording_controls.h"
#include "support/recording_window.h"

namespace discora {
namespace {

using test::BoardFromPicture;
using test::ManualWorker;
using test::RecordingControls;
using test::RecordingWindow;
using test::StartBoard;

// Starts from the opening board with white as the computer and to move. No job is posted here:
// each test sets TimerJob or clicks for a suggestion, then calls TurnTimerTick itself.
class TurnTimerTest : public ::testing::Test {
  protected:
    TurnTimerTest() : controls(window.log) {
        g.Board = StartBoard();
        g.AnimCounters = kFalse;
        g.GameMode = 1;
        g.CompPlayer = 1;
        g.CurPlayer = 1;
    }
    bool Logged(const std::string& line) const {
        return std::find(window.log.begin(), window.log.end(), line) != window.log.end();
    }
    // Gives the position of the first exact match. A line that was never logged gets the log's
    // size, so on the left of EXPECT_LT it fails against whatever stands on the right.
    std::size_t Index(const std::string& line) const {
        return std::find(window.log.begin(), window.log.end(), line) - window.log.begin();
    }

    GameState g;
    // Has to stay above controls, whose constructor takes window.log: members are built in
    // declaration order.
    RecordingWindow window;
    RecordingControls controls;
    ManualWorker worker;
    // Takes its runner from worker, so worker must be declared first; it is then also destroyed
    // after the search.
    LevelSearch search{worker.Runner(), nullptr};
};

TEST_F(TurnTimerTest, ComputerMoveIsShownOnOneTickAndPlayedOnTheNext) {
    g.TimerJob = kComputerToMove;
    TurnTimerTick(g, window, controls, search);
    EXPECT_EQ(g.TimerJob, kComputerSquareShown);
    ASSERT_NE(g.BestCol, 0);
    EXPECT_EQ(g.Board(g.BestCol, g.BestRow), Cell::Highlight);
    std::string moving = "status Moving at : (row " + std::to_string(g.BestRow) + ",column " +
                         std::to_string(g.BestCol) + " \u2013 ";
    // The test does not know the square's name that follows the dash, so it looks for the line by
    // its beginning. The whole line is then copied into moving, because Index compares complete
    // lines.
    const auto said = std::find_if(window.log.begin(), window.log.end(),
                                   [&](const auto& line) { return line.rfind(moving, 0) == 0; });
    ASSERT_NE(said, window.log.end());
    moving = *said;
    // The search runs with the file commands and the options out of reach.
    EXPECT_LT(Index("timer off"), Index("status Computing a move....Please wait......"));
    // "busy" and "normal" bracket the search: the commands must be disabled before the first and
    // enabled again after the second.
    EXPECT_LT(Index("Save disabled"), Index("busy"));
    EXPECT_LT(Index("Load disabled"), Index("busy"));
    EXPECT_LT(Index("sugmov disabled"), Index("busy"));
    EXPECT_LT(Index("op disabled"), Index("busy"));
    EXPECT_LT(Index("normal"), Index("Save enabled"));
    EXPECT_LT(Index("op enabled"), Index(moving));
    EXPECT_EQ(window.log.back(), "timer on");

    // Copied now so that the checks after the second tick do not depend on what that tick leaves
    // in BestCol and BestRow.
    const int col = g.BestCol, row = g.BestRow;
    window.Clear();
    TurnTimerTick(g, window, controls, search);
    // Entry 0 is logged before the pause. The pause must be the second entry, ahead of whatever
    // playing the move logs.
    EXPECT_EQ(window.log.at(1), "delay 500");
    EXPECT_EQ(g.Board(col, row), Cell::White);
    EXPECT_EQ(g.CurPlayer, 0);
    EXPECT_EQ(g.TimerJob, kNoJob);
}

// The search disables the options as usual, but with the tutor active the end of the search must
// not enable them again.
TEST_F(TurnTimerTest, OptionsStayDisabledWhileTheTutorRuns) {
    g.TutorState = TutorMode::FreePlayArmed;
    g.TimerJob = kComputerToMove;
    TurnTimerTick(g, window, controls, search);
    EXPECT_TRUE(Logged("op disabled"));
    EXPECT_FALSE(Logged("op enabled"));
}

// White's (1,1) turns the black counter at (2,1), held against (3,1). That also ends black's
// diagonal from (7,6) to (2,1), so the one black counter left, at (8,5), gives black no move.
// White can still play (8,6), taking (8,5) against (8,4). The second search therefore has a square
// to show.
TEST_F(TurnTimerTest, PassAfterTheComputersMoveStartsTheNextSearchInTheSameTick) {
    // White (the computer) plays its shown square (1,1); black then has no move and white moves
    // again.
    g.Board = BoardFromPicture(
        "HBWWWWWW\n"
        "WWWWWWWW\n"
        "WWWWWWWW\n"
        "WWWWWWWW\n"
        "WWWWWWWB\n"
        "WWWWWW..\n"
        "WWWWWWW.\n"
        "WWWWWWWW\n");
    g.TimerJob = kComputerSquareShown;
    g.BestCol = 1;
    g.BestRow = 1;
    TurnTimerTick(g, window, controls, search);
    EXPECT_TRUE(Logged("message exclamation [Discora] Black has no legal move...Whites turn."));
    EXPECT_LT(Index("message exclamation [Discora] Black has no legal move...Whites turn."),
              Index("status Computing a move....Please wait......"));
    // The job is the same as before the tick, but it now stands for the square found by the second
    // search.
    EXPECT_EQ(g.TimerJob, kComputerSquareShown);
}

// Rows and columns are counted from 1 at the top left, while the letters run from the right:
// column 8 is a and column 1 is h. In the first board white at column 6 and black at column 7
// leave white only column 8, hence a5. In the second black takes column 2 from column 1, hence h3.
TEST_F(TurnTimerTest, StatusNamesTheSquareOnTheScreenAndAsTheMoveListDoes) {
    // Each board leaves the side to move one square, so the search cannot choose another.
    struct Case {
        int job;
        int side;
        const char* board;
        const char* status;
    };
    for (const Case& c : {
             Case{kComputerToMove, 1,
                  "........\n........\n........\n........\n.....WB.\n........\n........\n"
                  "........\n",
                  "status Moving at : (row 5,column 8 \u2013 a5)"},
             Case{kSuggestionRequested, 0,
                  "........\n........\n.WB.....\n........\n........\n........\n........\n"
                  "........\n",
                  "status Move suggested at : (row 3,column 1 \u2013 h3)"},
         }) {
        // The fixture's state lives on from case to case, so board, side and job are all set anew,
        // which also removes the square highlighted by the case before.
        g.Board = BoardFromPicture(c.board);
        g.CurPlayer = static_cast<std::int16_t>(c.side);
        g.TimerJob = static_cast<std::int16_t>(c.job);
        window.Clear();
        TurnTimerTick(g, window, controls, search);
        EXPECT_EQ(window.Only("status").back(), c.status);
    }
}

// White has no black counter to turn anywhere, so the search comes back empty. The job must be
// dropped rather than tried again on each tick, and no "Moving at" text may follow the computing
// one.
TEST_F(TurnTimerTest, NoMoveForTheSideToMove) {
    g.Board = BoardFromPicture(
        "WWWW....\n"
        "........\n"
        "........\n"
        "........\n"
        "........\n"
        "........\n"
        "........\n"
        "........\n");
    g.TimerJob = kComputerToMove;
    TurnTimerTick(g, window, controls, search);
    EXPECT_EQ(g.TimerJob, kNoJob);
    EXPECT_TRUE(
        Logged("message critical [Discora] No legal moves are available for the current player."));
    EXPECT_EQ(window.Only("status").back(), "status Computing a move....Please wait......");
}

TEST_F(TurnTimerTest, SuggestionAtExpertShownThenTakenOff) {
    g.CurPlayer = 0;
    g.Level = 1;
    // The click only posts the job and counts it; the search waits for the tick.
    SuggestMoveClick(g, window);
    EXPECT_EQ(g.TimerJob, kSuggestionRequested);
    EXPECT_EQ(g.SuggestCount, 1);
    TurnTimerTick(g, window, controls, search);
    // The suggestion must leave the player's chosen level as it was.
    EXPECT_EQ(g.Level, 1);
    EXPECT_EQ(g.TimerJob, kSuggestionShown);
    const int col = g.BestCol, row = g.BestRow;
    EXPECT_EQ(g.Board(col, row), Cell::Highlight);
    EXPECT_EQ(window.Only("status").back().rfind("status Move suggested at : (row " +
                                                     std::to_string(row) + ",column " +
                                                     std::to_string(col) + " \u2013 ",
                                                 0),
              0u);
    window.Clear();
    TurnTimerTick(g, window, controls, search);
    EXPECT_EQ(window.log.at(1), "delay 1000");
    // Unlike the computer's move, a suggested square goes back to Empty and is not played.
    EXPECT_EQ(g.Board(col, row), Cell::Empty);
    EXPECT_EQ(g.TimerJob, kNoJob);
    EXPECT_TRUE(window.Only("status").empty());  // the suggestion text stays
}

// The tenth suggestion is the last one granted: a count of 9 rises to 10 and posts a job, while a
// count of 10 stays put and posts none.
TEST_F(TurnTimerTest, SuggestionLimit) {
    g.SuggestCount = 9;
    SuggestMoveClick(g, window);
    EXPECT_EQ(g.SuggestCount, 10);
    EXPECT_EQ(g.TimerJob, kSuggestionRequested);

    // Taken off by hand, so that a job posted by the second click would show.
    g.TimerJob = kNoJob;
    window.Clear();
    SuggestMoveClick(g, window);
    EXPECT_EQ(g.SuggestCount, 10);
    EXPECT_EQ(g.TimerJob, kNoJob);
    EXPECT_EQ(window.log,
              (std::vector<std::string>{
                  "sound sounds/noway.trb", "status More than 10 moves are not suggested.",
                  "message exclamation [Discora - Suggest Move] Use of the Suggest Move "
                  "facility is not encouraged, and more than 10 moves will not be suggested."}));
}

// The Master level with an engine that answers (col, row) for white on the opening.
class ThinkingTest : public TurnTimerTest {
  protected:
    ThinkingTest() {
        g.Level = kMaster;
        // The lambda reads answer when the engine runs, not when it is installed, so a test may
        // change the square after the tick that started the search.
        search.SetEngine([this](const BoardArray&, int, int, const std::atomic<bool>&) {
            ++thoughts;
            return std::optional<ChosenSquare>(answer);
        });
    }
    int thoughts = 0;
    ChosenSquare answer{4, 3};
};

TEST_F(ThinkingTest, TheGameGoesOnWhileTheEngineThinksThenShowsItsSquareBeforeThePause) {
    g.TimerJob = kComputerToMove;
    TurnTimerTick(g, window, controls, search);
    // Thinking: the move still pending, the timer off, nothing of the game out of reach.
    EXPECT_EQ(g.TimerJob, kComputerToMove);
    EXPECT_TRUE(g.StopThinking);
    EXPECT_EQ(window.Only("status"),
              std::vector<std::string>{"status Computing a move....Please wait......"});
    EXPECT_FALSE(Logged("busy"));
    EXPECT_FALSE(Logged("Load disabled"));
    // A classic level's tick ends with "timer on". Here the timer stays off until the answer
    // arrives, and the worker's run switches it on again.
    EXPECT_EQ(window.log.back(), "timer off");

    window.Clear();
    // Runs the thinking and delivers its answer, which shows the square without a further tick.
    worker.RunAll();
    EXPECT_EQ(thoughts, 1);
    EXPECT_FALSE(g.StopThinking);
    EXPECT_EQ(g.TimerJob, kComputerSquareShown);
    EXPECT_EQ(g.Board(4, 3), Cell::Highlight);
    EXPECT_TRUE(Logged("status Moving at : (row 3,column 4 \u2013 e3)"));
    EXPECT_EQ(window.log.back(), "timer on");

    // Played on the next tick after the pause, as a classic level's move is.
    window.Clear();
    TurnTimerTick(g, window, controls, search);
    EXPECT_EQ(window.log.at(1), "delay 500");
    EXPECT_EQ(g.Board(4, 3), Cell::White);
    EXPECT_EQ(g.TimerJob, kNoJob);
}

TEST_F(ThinkingTest, ADroppedMovesAnswerIsNeverPlayed) {
    g.TimerJob = kComputerToMove;
    TurnTimerTick(g, window, controls, search);
    // A new game, a load, Undo...: the move pending is dropped, and with it the thinking.
    EndPendingMove(g);
    EXPECT_FALSE(g.StopThinking);
    EXPECT_FALSE(search.Running());

    // The computer is to move again in the new position, and thinks afresh.
    g.TimerJob = kComputerToMove;
    TurnTimerTick(g, window, controls, search);
    // Set after both searches were started but before either has run, so the one that does run
    // answers (6,5).
    answer = {6, 5};
    window.Clear();
    worker.RunAll();
    // RunAll is given both searches, and a count of 1 shows that the dropped one ended without
    // asking the engine.
    EXPECT_EQ(thoughts, 1) << "the dropped search went on thinking";
    EXPECT_EQ(window.Only("status"),
              std::vector<std::string>{"status Moving at : (row 5,column 6 \u2013 c5)"});
    EXPECT_EQ(g.Board(4, 3), Cell::Empty);
    EXPECT_EQ(g.Board(6, 5), Cell::Highlight);
}

TEST_F(ThinkingTest, SuggestionsStayWithTheExpertsSearch) {
    g.CurPlayer = 0;
    // Worked out before the tick, since the tick puts a highlight on the board being searched.
    const auto expert = FindBestMove(g.Board, 0, kExpert);
    ASSERT_TRUE(expert);
    SuggestMoveClick(g, window);
    TurnTimerTick(g, window, controls, search);
    EXPECT_EQ(g.TimerJob, kSuggestionShown);
    // Nothing was handed to the worker: even at the Master level a suggestion is found inside the
    // tick.
    EXPECT_FALSE(worker.Pending());
    EXPECT_EQ(g.Board(expert->col, expert->row), Cell::Highlight);
    EXPECT_EQ(g.Level, kMaster);
}

// A new game or a loaded one during the pause before the shown move replaces that move.
class ResettingWindow : public RecordingWindow {
  public:
    // Must be set before a tick that pauses, since Delay writes through it unchecked.
    GameState* game = nullptr;
    // Changes the game while TurnTimerTick is still inside its pause, so the tick must look at the
    // state again afterwards instead of trusting what it read before.
    void Delay(int ms) override {
        RecordingWindow::Delay(ms);
        game->Board = StartBoard(1);
        game->TimerJob = kNoJob;
        game->BestCol = 0;
        game->BestRow = 0;
    }
};

// Covers both jobs that pause. The computer's shown move must not be played on the new board, and
// a shown suggestion must not be wiped from it.
TEST_F(TurnTimerTest, ResetDuringThePauseDropsTheShownMove) {
    ResettingWindow resetting;
    resetting.game = &g;
    // Writes to the resetting window's own log; the fixture's controls would write to the other
    // one.
    RecordingControls quiet(resetting.log);
    g.TimerJob = kComputerSquareShown;
    g.BestCol = 6;
    g.BestRow = 5;
    g.Board(6, 5) = Cell::Highlight;
    TurnTimerTick(g, resetting, quiet, search);
    EXPECT_TRUE(resetting.Only("sound").empty());
    EXPECT_EQ(g.Board(6, 5), Cell::Empty);
    // Nothing is left pending, so the timer stays off until a job is posted.
    EXPECT_EQ(resetting.log.back(), "timer off");

    // The reset set the job and the square to nothing, so both are posted again for the
    // suggestion.
    g.TimerJob = kSuggestionShown;
    g.BestCol = 6;
    g.BestRow = 5;
    TurnTimerTick(g, resetting, quiet, search);
    // The log was not cleared in between, so this holds for both ticks: no square was drawn.
    EXPECT_TRUE(resetting.Only("draw").empty());
}

}  // namespace
}  // namespace discora

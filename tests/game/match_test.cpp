// The match controller on a manual clock: a move played out in timed steps, the computer's pause,
// search and shown square, a suggestion, and what ends them.
#include "game/match.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "files/transcript.h"
#include "game/announcements.h"
#include "game/input_gate.h"
#include "support/board_picture.h"
#include "support/fake_search.h"
#include "support/recording_controls.h"
#include "support/recording_window.h"

namespace discora {
namespace {

using test::BoardFromPicture;
using test::PictureOf;
using test::StartBoard;

// The opening, black to move in a two-player game, counters not animated. The menus' calls go
// to a log of their own, so that the window's log reads as the player sees the move.
class MatchTest : public ::testing::Test {
  protected:
    // The controls get their own log here. The callbacks use the match but are run later, when it
    // has been built.
    MatchTest() : controls(controlLog) {
        g.Board = StartBoard();
        g.CurPlayer = 0;
        g.GameMode = 0;
        g.AnimCounters = kFalse;
        controls.onSettle = [this] { match.Settle(); };
        controls.onDrop = [this] { match.DropPending(); };
    }
    // Against the computer, which plays white.
    void AgainstTheComputer() {
        g.GameMode = 1;
        g.CompPlayer = 1;
    }
    bool Logged(const std::string& line) const {
        return std::find(window.log.begin(), window.log.end(), line) != window.log.end();
    }
    // A line that is not in the log gets the log's size, an index beyond every real one, so a test
    // that compares positions should first ask Logged.
    std::size_t Index(const std::string& line) const {
        return std::find(window.log.begin(), window.log.end(), line) - window.log.begin();
    }
    // Builds the text the status line gives for the chosen square, row before column, the reverse
    // of the "draw" lines. It reads g at the time of the call, so it has to be used while the
    // choice still stands.
    std::string Chosen() const {
        return "(row " + std::to_string(g.BestRow) + ",column " + std::to_string(g.BestCol) +
               " – " + SquareName(g.BestCol, g.BestRow) + ")";
    }

    // The order matters: controls is given controlLog, and match is given the objects above it, so
    // it is built last and destroyed first.
    GameState g;
    test::RecordingWindow window;
    std::vector<std::string> controlLog;
    test::RecordingControls controls;
    ManualScheduler clock;
    test::FakeSearch search;
    Match match{g, window, controls, clock, search};
};

// Black's counter at (5,3) closes the line on (5,4) and turns it. That gives black 2 + 1 + 1 = 4
// and leaves white 1. With animation off the whole sequence runs inside the click, from "busy" to
// "normal", and in a game for two nothing is left on the clock.
TEST_F(MatchTest, LegalMoveRunsTheWholeSequence) {
    match.GridClick(SquareIndex(5, 3));
    EXPECT_EQ(PictureOf(g.Board), PictureOf(BoardFromPicture("........\n"
                                                             "........\n"
                                                             "....B...\n"
                                                             "...BB...\n"
                                                             "...WB...\n"
                                                             "........\n"
                                                             "........\n"
                                                             "........\n")));
    EXPECT_EQ(g.CurPlayer, 1);
    EXPECT_EQ(g.Phase, MatchPhase::PlayerToMove);
    EXPECT_EQ(window.log,
              (std::vector<std::string>{"busy", "sound sounds/place.trb", "draw 5,3", "draw 5,4",
                                        "scores white 1 black 4", "status Whites turn...",
                                        "side white", "normal"}));
    EXPECT_EQ(clock.Pending(), 0u);
}

TEST_F(MatchTest, IllegalClicksChangeNothing) {
    // (4,4) is occupied, (1,1) touches no counter, and (6,6) lies next to black's own counters and
    // encloses nothing.
    for (auto [col, row] : {std::pair{4, 4}, {1, 1}, {6, 6}}) {
        const auto before = PictureOf(g.Board);
        window.Clear();
        bool after = false;
        match.PlayerMove(col, row, [&] { after = true; });
        EXPECT_EQ(window.log,
                  (std::vector<std::string>{"sound sounds/err.trb", "status Illegal move..."}));
        EXPECT_EQ(PictureOf(g.Board), before);
        EXPECT_EQ(g.CurPlayer, 0);
        EXPECT_TRUE(after) << "the tutor's step follows every click";
    }
}

// Any one of the phase, the job or the tutor's script is enough to shut the board: one row has the
// player's phase and a posted job, another has neither obstacle but the script. GridClick makes
// this check itself, without the input gate.
TEST_F(MatchTest, IgnoredWhileTheBoardIsBusy) {
    struct Case {
        const char* what;
        MatchPhase phase;
        std::int16_t timerJob;
        TutorMode tutorState;
    };
    constexpr TutorMode kOff = TutorMode::Off;
    for (const Case& c : {Case{"computer to move", MatchPhase::ComputerThinking, 1, kOff},
                          Case{"computer's square shown", MatchPhase::ComputerSquareShown, 2, kOff},
                          Case{"suggestion requested", MatchPhase::SuggestionThinking, 3, kOff},
                          Case{"suggestion shown", MatchPhase::SuggestionShown, 4, kOff},
                          Case{"a job posted, not yet taken up", MatchPhase::PlayerToMove, 1, kOff},
                          Case{"a move still playing out", MatchPhase::MovePlaying, 0, kOff},
                          Case{"tutor explaining", MatchPhase::PlayerToMove, 0,
                               TutorMode::Scripted}}) {
        g.Board = StartBoard();
        g.Phase = c.phase;
        g.TimerJob = c.timerJob;
        g.TutorState = c.tutorState;
        window.Clear();
        match.GridClick(SquareIndex(5, 3));  // legal
        // Outside these states this click would be answered with the error sound, so the empty log
        // shows that the click is dropped before legality is looked at.
        match.GridClick(SquareIndex(1, 1));  // illegal: not even the error sound
        EXPECT_TRUE(window.log.empty()) << c.what;
        EXPECT_EQ(g.Board(5, 3), Cell::Empty) << c.what;
    }
}

// In setup mode a click edits the square, from empty to white to black and back to empty, and the
// turn stays where it is. From the opening's 2 to 2 the scores go to 3 and 2, then 2 and 3, then 2
// and 2 again. The double click moves (2,2) on by one more step, from white to black.
TEST_F(MatchTest, SetupModeCyclesTheSquareAndADoubleClickIsASecondClick) {
    g.SetupMode = kTrue;
    std::vector<Cell> seen;
    for (int i = 0; i < 3; ++i) {
        match.GridClick(SquareIndex(1, 1));
        seen.push_back(g.Board(1, 1));
    }
    EXPECT_EQ(seen, (std::vector<Cell>{Cell::White, Cell::Black, Cell::Empty}));
    EXPECT_EQ(g.CurPlayer, 0);
    EXPECT_EQ(window.Only("scores"),
              (std::vector<std::string>{"scores white 3 black 2", "scores white 2 black 3",
                                        "scores white 2 black 2"}));
    EXPECT_EQ(window.Only("sound").size(), 3u);
    match.GridClick(SquareIndex(2, 2));
    match.GridDblClick(SquareIndex(2, 2));
    EXPECT_EQ(g.Board(2, 2), Cell::Black);
}

TEST_F(MatchTest, DoubleClickInPlayIsOneMove) {
    for (const bool animated : {true, false}) {
        // Assigned in place, so the match goes on working with the same object.
        g = GameState{};
        g.Board = StartBoard();
        g.CurPlayer = 0;
        g.GameMode = 0;
        g.AnimCounters = animated ? kTrue : kFalse;
        window.Clear();
        match.GridClick(SquareIndex(5, 3));
        // With animation the move is still playing; without it the turn has already passed on, and
        // a second click on the occupied square would be an illegal move. A single sound shows
        // that the double click is dropped in both cases, error sound included.
        match.GridDblClick(SquareIndex(5, 3));
        clock.RunUntilIdle();
        EXPECT_EQ(g.CurPlayer, 1);
        EXPECT_EQ(window.Only("sound").size(), 1u);
    }
}

TEST_F(MatchTest, LastSquareEndsTheGameWithoutSwitching) {
    g.Board = BoardFromPicture(
        "BBBBBBBB\n"
        "BBBBBBBB\n"
        "BBBBBBBB\n"
        "BBBBBBBB\n"
        "WWWWWWWW\n"
        "WWWWWWWW\n"
        "WWWWWWWW\n"
        "WWWWWWW.\n");
    // Black turns three counters up the last column and three along the diagonal to (4,4): 32 + 1
    // + 6 = 39 against 25. The board is full, so there is no next turn and black stays the current
    // side.
    match.PlayerMove(8, 8);
    EXPECT_EQ(g.GameOver, kTrue);
    EXPECT_EQ(g.CurPlayer, 0);
    EXPECT_EQ(window.Only("message"),
              std::vector<std::string>{"message information [Discora] Black wins...Game Over."});
    EXPECT_EQ(window.Only("status").back(),
              "status GAME OVER. Click Game-New to begin a new game.");
    window.Clear();
    // After the end a click on the full board is answered as any illegal move is.
    match.PlayerMove(8, 8);
    EXPECT_EQ(window.log.back(), "status Illegal move...");
}

// Each turned counter shows four frames 40 ms apart and then its final picture, before the next
// one starts; the move's scores and the next turn follow the last. Meanwhile the board takes no
// click and the move's state is whole: the board, the history, the side still to switch.
TEST_F(MatchTest, FlipsAreTimedStepsAndAClickMeanwhileIsIgnored) {
    g.AnimCounters = kTrue;
    g.Board = BoardFromPicture(
        "BWW.....\n"
        "........\n"
        "........\n"
        "...BW...\n"
        "...WB...\n"
        "........\n"
        "........\n"
        "........\n");
    match.PlayerMove(4, 1);  // black takes (3,1) and (2,1), in this order
    EXPECT_EQ(g.Phase, MatchPhase::MovePlaying);
    EXPECT_EQ(window.log, (std::vector<std::string>{"busy", "sound sounds/place.trb", "draw 4,1",
                                                    "frame 3,1 1"}));
    // The first frame shows at 0 ms and the next ones at 40, 80 and 120, so at 119 ms the third is
    // still up.
    clock.Advance(119);
    EXPECT_EQ(window.Only("frame").back(), "frame 3,1 3");
    match.GridClick(SquareIndex(6, 5));  // legal for black, ignored while the move plays out
    clock.Advance(1);
    EXPECT_EQ(window.Only("frame").back(), "frame 3,1 4");
    EXPECT_TRUE(window.Only("scores").empty());
    // At 160 ms the first counter gets its final picture and the second starts in the same step.
    clock.Advance(40);
    EXPECT_EQ(window.log.back(), "frame 2,1 1");
    // Two counters take 2 x 160 = 320 ms. At 319 the scores must not have appeared yet, and the
    // next millisecond brings the last picture, the scores and the change of turn together.
    clock.Advance(159);
    EXPECT_TRUE(window.Only("scores").empty());
    clock.Advance(1);
    const std::vector<std::string> expected{
        "busy",        "sound sounds/place.trb", "draw 4,1",    "frame 3,1 1",
        "frame 3,1 2", "frame 3,1 3",            "frame 3,1 4", "draw 3,1",
        "frame 2,1 1", "frame 2,1 2",            "frame 2,1 3", "frame 2,1 4",
        "draw 2,1",    "scores white 2 black 6", "status Whites turn...", "side white",
        "normal"};
    EXPECT_EQ(window.log, expected);
    EXPECT_EQ(g.Board(6, 5), Cell::Empty);
    EXPECT_EQ(g.Phase, MatchPhase::PlayerToMove);

    // A counter turning white plays the frames backwards.
    window.Clear();
    match.PlayerMove(6, 5);  // white takes (5,5)
    clock.RunUntilIdle();
    EXPECT_EQ(window.Only("frame"), (std::vector<std::string>{"frame 5,5 4", "frame 5,5 3",
                                                              "frame 5,5 2", "frame 5,5 1"}));
}

// The reply has two waits: 500 ms before the search and 1000 ms with the chosen square
// highlighted. Both are tested one millisecond short of their end and then at it, so a wait that
// is too short fails as well as one that is too long.
TEST_F(MatchTest, ComputersMoveAfterItsPauseShownThenPlayed) {
    AgainstTheComputer();
    match.GridClick(SquareIndex(5, 3));
    EXPECT_EQ(g.Phase, MatchPhase::ComputerThinking);
    EXPECT_EQ(g.TimerJob, kComputerToMove);
    window.Clear();
    clock.Advance(499);
    EXPECT_TRUE(window.log.empty()) << "the computer pauses before it searches";
    clock.Advance(1);
    ASSERT_EQ(g.Phase, MatchPhase::ComputerSquareShown);
    EXPECT_EQ(g.TimerJob, kComputerSquareShown);
    ASSERT_NE(g.BestCol, 0);
    // The choice is on the board as a highlight and not yet as a counter; the scores logged at
    // this point are still those after black's move.
    EXPECT_EQ(g.Board(g.BestCol, g.BestRow), Cell::Highlight);
    EXPECT_EQ(window.log,
              (std::vector<std::string>{"status Computing a move....Please wait......", "busy",
                                        "scores white 1 black 4", "normal",
                                        "draw " + std::to_string(g.BestCol) + "," +
                                            std::to_string(g.BestRow),
                                        "status Moving at : " + Chosen()}));
    // The search runs with the file commands and the options out of reach.
    EXPECT_EQ(std::vector<std::string>(controlLog.end() - 9, controlLog.end() - 1),
              (std::vector<std::string>{"Save disabled", "Load disabled", "sugmov disabled",
                                        "op disabled", "Save enabled", "Load enabled",
                                        "sugmov enabled", "op enabled"}));

    // Copied now because the square is still needed after the move, when g may no longer hold the
    // choice.
    const int col = g.BestCol, row = g.BestRow;
    clock.Advance(999);
    EXPECT_EQ(g.Board(col, row), Cell::Highlight);
    clock.Advance(1);
    EXPECT_EQ(g.Board(col, row), Cell::White);
    EXPECT_EQ(g.CurPlayer, 0);
    EXPECT_EQ(g.TimerJob, kNoJob);
    EXPECT_EQ(g.Phase, MatchPhase::PlayerToMove);
    EXPECT_EQ(clock.Pending(), 0u);
}

// The search closes the options as usual, but under the tutor it must not open them again. It has
// run by 500 ms, so an "op enabled" would be in the log by now.
TEST_F(MatchTest, OptionsStayDisabledWhileTheTutorRuns) {
    AgainstTheComputer();
    g.TutorState = TutorMode::FreePlay;
    match.GridClick(SquareIndex(5, 3));
    clock.Advance(500);
    EXPECT_NE(std::find(controlLog.begin(), controlLog.end(), "op disabled"), controlLog.end());
    EXPECT_EQ(std::find(controlLog.begin(), controlLog.end(), "op enabled"), controlLog.end());
}

TEST_F(MatchTest, APassAfterTheComputersMoveStartsItsNextSearchAtOnce) {
    // White (the computer) plays (7,7); black then has no move and white moves again.
    AgainstTheComputer();
    g.Board = BoardFromPicture(
        "WWWWWWWW\n"
        "WWWWWWWW\n"
        "WWWWWWWW\n"
        "WWWWWWWW\n"
        "WWWWWWWB\n"
        "WWWWWW..\n"
        "WWWWWB..\n"
        "WWWWWWWW\n");
    g.CurPlayer = 1;
    // The board was set directly, so the history has to start from this position for the pass to
    // be recorded in the right game.
    g.History.Start(PositionOf(g.Board, 1));
    // Posts the job inside an input, because the match takes up a job when the input has run.
    TakeInput(g, controls, Input::Anytime, [&] { g.TimerJob = kComputerToMove; });
    clock.Advance(500);
    ASSERT_EQ(g.Phase, MatchPhase::ComputerSquareShown);
    window.Clear();
    // One step of 1000 ms covers the end of the shown square, white's move, black's pass and the
    // next search. With another 500 ms pause the phase would still be ComputerThinking here.
    clock.Advance(1000);
    const std::string pass = "message exclamation [Discora] Black has no legal move...Whites turn.";
    ASSERT_TRUE(Logged(pass));
    // The player has to read about the pass before the computer goes on thinking.
    EXPECT_LT(Index(pass), Index("status Computing a move....Please wait......"));
    EXPECT_EQ(g.Phase, MatchPhase::ComputerSquareShown);
    EXPECT_EQ(g.History.Plies().back(), Ply::Pass(0));
}

// White has no black counter to turn, although the job says that it should move. The match must
// report this and give up the job; otherwise the game would wait for a move that cannot come.
TEST_F(MatchTest, NoMoveForTheSideToMove) {
    AgainstTheComputer();
    g.Board = BoardFromPicture(
        "WWWW....\n"
        "........\n"
        "........\n"
        "........\n"
        "........\n"
        "........\n"
        "........\n"
        "........\n");
    g.CurPlayer = 1;
    TakeInput(g, controls, Input::Anytime, [&] { g.TimerJob = kComputerToMove; });
    clock.Advance(500);
    EXPECT_EQ(g.TimerJob, kNoJob);
    EXPECT_EQ(g.Phase, MatchPhase::PlayerToMove);
    EXPECT_TRUE(
        Logged("message critical [Discora] No legal moves are available for the current player."));
    EXPECT_EQ(window.Only("status").back(), "status Computing a move....Please wait......");
}

// A suggestion is searched at level 3 whatever the game's own level, and g.Level still reads 1
// afterwards. It shares the 500 ms pause with the computer's move, but its square shows for 1500
// ms and is then cleared without being played.
TEST_F(MatchTest, SuggestionAtExpertShownThenTakenOff) {
    g.Level = 1;
    TakeInput(g, controls, Input::Move, [&] { SuggestMoveClick(g, window); });
    EXPECT_EQ(g.Phase, MatchPhase::SuggestionThinking);
    EXPECT_EQ(g.SuggestCount, 1);
    clock.Advance(500);
    EXPECT_EQ(search.lastLevel, 3);
    EXPECT_EQ(g.Level, 1);
    EXPECT_EQ(g.TimerJob, kSuggestionShown);
    const int col = g.BestCol, row = g.BestRow;
    EXPECT_EQ(g.Board(col, row), Cell::Highlight);
    EXPECT_EQ(window.Only("status").back(), "status Move suggested at : " + Chosen());
    window.Clear();
    clock.Advance(1499);
    EXPECT_EQ(g.Board(col, row), Cell::Highlight);
    clock.Advance(1);
    EXPECT_EQ(g.Board(col, row), Cell::Empty);
    // Taking the suggestion off redraws that one square; there is no sound and no change of scores
    // or turn.
    EXPECT_EQ(window.log, std::vector<std::string>{"draw " + std::to_string(col) + "," +
                                                   std::to_string(row)});
    EXPECT_EQ(g.TimerJob, kNoJob);
    EXPECT_EQ(g.Phase, MatchPhase::PlayerToMove);
}

// The tenth request is granted, taking the count from 9 to 10, and the eleventh is refused without
// being counted.
TEST_F(MatchTest, SuggestionLimit) {
    g.SuggestCount = 9;
    SuggestMoveClick(g, window);
    EXPECT_EQ(g.SuggestCount, 10);
    EXPECT_EQ(g.TimerJob, kSuggestionRequested);
    // Clears the first request's job, so that the second check can tell that the refusal posts
    // none.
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

// New, Load, Undo and the rest drop what is pending: a shown square is never played, a running
// search's answer never taken, and nothing is left to wake the game.
TEST_F(MatchTest, DroppingEndsThePauseTheShownSquareAndTheSearch) {
    AgainstTheComputer();
    struct Case {
        const char* what;
        bool answerLater;
        int advance;  // how far the computer has got
    };
    // The times fall in the three stages: 200 ms is inside the 500 ms pause, 900 ms is after the
    // search and before the move at 1500 ms, and at 500 ms with a late answer the search has begun
    // and not finished.
    for (const Case& c : {Case{"during the pause", false, 200},
                          Case{"while its square shows", false, 900},
                          Case{"while it thinks on", true, 500}}) {
        g.Board = StartBoard();
        g.CurPlayer = 0;
        // Begins the history again with the board, so the ply count taken below belongs to this
        // row.
        g.History.Start(PositionOf(g.Board, 0));
        search.answerLater = c.answerLater;
        match.GridClick(SquareIndex(5, 3));
        clock.Advance(c.advance);
        const std::string board = PictureOf(g.Board);
        const std::size_t plies = g.History.Size();
        window.Clear();
        match.DropPending();
        // An answer that arrives after the drop must be ignored, and running the clock dry gives
        // any leftover step its chance to do harm.
        search.Answer();
        clock.RunUntilIdle();
        EXPECT_EQ(clock.Pending(), 0u) << c.what;
        EXPECT_EQ(g.Phase, MatchPhase::PlayerToMove) << c.what;
        EXPECT_EQ(g.TimerJob, kNoJob) << c.what;
        EXPECT_EQ(PictureOf(g.Board), board) << c.what;
        EXPECT_EQ(g.History.Size(), plies) << c.what;
        EXPECT_TRUE(window.Only("sound").empty()) << c.what;
        EXPECT_TRUE(window.Only("status").empty()) << c.what;
        // A search that was still running has to be told to stop, and told once.
        if (c.answerLater) EXPECT_EQ(search.cancels, 1) << c.what;
    }
}

// A search that answers later: the game goes on meanwhile, and the answer shows the square and
// starts the pause before the move, as an answer at once does.
TEST_F(MatchTest, ASearchThatAnswersLater) {
    AgainstTheComputer();
    search.answerLater = true;
    match.GridClick(SquareIndex(5, 3));
    clock.Advance(500);
    EXPECT_EQ(g.Phase, MatchPhase::ComputerThinking);
    EXPECT_EQ(window.log.back(), "normal") << "the pointer is the player's while it thinks";
    EXPECT_EQ(window.Only("status").back(), "status Computing a move....Please wait......");
    search.Answer();
    EXPECT_EQ(g.Phase, MatchPhase::ComputerThinking) << "the answer is a step of its own";
    // Answer only queues the result. A step of zero length on the clock delivers it, so the match
    // changes state from the scheduler and not from within the search's call.
    clock.Advance(0);
    ASSERT_EQ(g.Phase, MatchPhase::ComputerSquareShown);
    EXPECT_EQ(window.Only("status").back(), "status Moving at : " + Chosen());
    clock.Advance(1000);
    EXPECT_EQ(g.CurPlayer, 0);
    EXPECT_EQ(g.Phase, MatchPhase::PlayerToMove);
}

// While a box is open the match stands still, whatever is under way.
TEST_F(MatchTest, NothingRunsUnderABox) {
    AgainstTheComputer();
    g.AnimCounters = kTrue;
    // The first frame shows at once, so the hold begins with the move half played.
    match.GridClick(SquareIndex(5, 3));
    {
        SchedulerHold box(clock);
        const auto before = window.log;
        // Far longer than the flip needs, so anything able to run would show up in the log.
        clock.Advance(10'000);
        EXPECT_EQ(window.log, before);
        EXPECT_EQ(g.Phase, MatchPhase::MovePlaying);
    }
    // One counter is turned, which takes 4 x 40 = 160 ms; then the computer's turn begins.
    clock.Advance(160);
    EXPECT_EQ(g.Phase, MatchPhase::ComputerThinking);
}

// What the player is told as the turn goes on: passes, then the result, in order.
TEST(HandOnTurn, PassesAndTheEndInOrder) {
    // side is the player due to move when HandOnTurn is called. The log holds what it announces,
    // and job what it leaves for the match.
    struct Case {
        const char* what;
        const char* board;
        int side;
        std::vector<std::string> log;
        std::int16_t job;
    };
    // In the first row black cannot move but white can, so one pass ends with the computer's job.
    // In the second a pass each way ends the game: white is told first, then black, then the
    // result, four counters to one. In the third black has a move, so nothing is said at all.
    const Case cases[] = {
        {"black passes, white (the computer) moves again",
         "WWWWWWWW\nWWWWWWWW\nWWWWWWWW\nWWWWWWWW\nWWWWWWWB\nWWWWWW..\nWWWWWWW.\nWWWWWWWW\n", 0,
         {"message exclamation [Discora] Black has no legal move...Whites turn.",
          "status Whites turn...", "side white"},
         kComputerToMove},
        {"neither can move",
         "WWWW....\n........\n........\n........\n........\n........\n........\n.......B\n", 1,
         {"message exclamation [Discora] White has no legal move...Blacks turn.",
          "status Blacks turn...", "side black",
          "message exclamation [Discora] Black has no legal move...Whites turn.", "veil shown",
          "status GAME OVER. Click Game-New to begin a new game.",
          "message information [Discora] White wins...Game Over.", "normal", "sugmov off"},
         kNoJob},
        {"the opening, black the player", "........\n........\n........\n...BW...\n...WB...\n"
                                          "........\n........\n........\n",
         0, {}, kNoJob},
    };
    for (const Case& c : cases) {
        GameState g;
        g.Board = BoardFromPicture(c.board);
        g.GameMode = 1;
        g.CompPlayer = 1;
        g.CurPlayer = static_cast<std::int16_t>(c.side);
        // The counters were placed directly, so they are counted before the turn is handed on; no
        // window is passed, and the scores stay out of the log.
        CountCounters(g, nullptr, kTrue);
        test::RecordingWindow window;
        HandOnTurn(g, window);
        EXPECT_EQ(window.log, c.log) << c.what;
        EXPECT_EQ(g.TimerJob, c.job) << c.what;
    }
}

}  // namespace
}  // namespace discora

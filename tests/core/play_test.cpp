/*
 * Plays moves through GridClick, GridDblClick and PlayerMove against a window that records what it
 * is asked to do, then checks the board, the side to move and the recorded calls. The fixture
 * starts each test from the opening with side 0, black, to move. Squares are named column first,
 * counting from 1. The log tells three outcomes apart: a played move runs from "busy" to "normal",
 * a refused one leaves an error sound and a status line, and an ignored click leaves nothing.
 */
#include "core/play.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/rules.h"
#include "support/board_picture.h"
#include "support/recording_window.h"

namespace discora {
namespace {

using test::BoardFromPicture;
using test::PictureOf;
using test::RecordingWindow;
using test::StartBoard;

class PlayerMoveTest : public ::testing::Test {
  protected:
    void SetUp() override {
        g.Board = StartBoard();
        g.CurPlayer = 0;
        g.GameMode = 0;
        // Off by default; ClickDuringTheAnimationIsIgnored turns it on because it needs Delay to
        // be called.
        g.AnimCounters = kFalse;
    }
    GameState g;
    RecordingWindow window;
};

TEST_F(PlayerMoveTest, LegalMoveRunsTheWholeSequence) {
    GridClick(g, window, SquareIndex(5, 3));
    EXPECT_EQ(PictureOf(g.Board), PictureOf(BoardFromPicture("........\n"
                                                             "........\n"
                                                             "....B...\n"
                                                             "...BB...\n"
                                                             "...WB...\n"
                                                             "........\n"
                                                             "........\n"
                                                             "........\n")));
    EXPECT_EQ(g.CurPlayer, 1);
    EXPECT_FALSE(g.MoveInProgress);
    // Black on (5,3) flanks white's (5,4) against (5,5), so 2:2 becomes white 1, black 4. The
    // order counts too: the placed counter is drawn before the turned one, and the scores appear
    // before the turn passes to white.
    EXPECT_EQ(window.log,
              (std::vector<std::string>{"busy", "sound sounds/place.trb", "draw 5,3", "draw 5,4",
                                        "scores white 1 black 4", "status Whites turn...",
                                        "side white", "normal"}));
}

TEST_F(PlayerMoveTest, IllegalClicksChangeNothing) {
    // Three ways to be illegal: (4,4) is occupied, (1,1) touches no counter, and (6,6) touches
    // black's own (5,5) first, so it flanks nothing.
    for (auto [col, row] : {std::pair{4, 4}, {1, 1}, {6, 6}}) {
        const auto before = PictureOf(g.Board);
        window.Clear();
        PlayerMove(g, window, col, row);
        EXPECT_EQ(window.log,
                  (std::vector<std::string>{"sound sounds/err.trb", "status Illegal move..."}));
        EXPECT_EQ(PictureOf(g.Board), before);
        EXPECT_EQ(g.CurPlayer, 0);
    }
}

TEST_F(PlayerMoveTest, IgnoredWhileTheBoardIsBusy) {
    struct Case {
        const char* what;
        std::int16_t timerJob;
        bool moveInProgress;
        TutorMode tutorState;
    };
    constexpr TutorMode kOff = TutorMode::Off;
    for (const Case& c :
         {Case{"computer to move", 1, false, kOff}, Case{"computer's square shown", 2, false, kOff},
          Case{"suggestion requested", 3, false, kOff}, Case{"suggestion shown", 4, false, kOff},
          Case{"a move still animating", 0, true, kOff},
          Case{"tutor explaining", 0, false, TutorMode::Scripted}}) {
        // Each case works on a copy that differs from the playable opening in one blocking state,
        // so an empty log can be put down to that state alone.
        GameState s = g;
        s.TimerJob = c.timerJob;
        s.MoveInProgress = c.moveInProgress;
        s.TutorState = c.tutorState;
        RecordingWindow w;
        GridClick(s, w, SquareIndex(5, 3));  // legal
        GridClick(s, w, SquareIndex(1, 1));  // illegal: not even the error sound
        EXPECT_TRUE(w.log.empty()) << c.what;
        EXPECT_EQ(s.Board(5, 3), Cell::Empty) << c.what;
    }
}

TEST_F(PlayerMoveTest, SetupModeCyclesTheSquare) {
    g.SetupMode = kTrue;
    std::vector<Cell> seen;
    for (int i = 0; i < 3; ++i) {
        GridClick(g, window, SquareIndex(1, 1));
        seen.push_back(g.Board(1, 1));
    }
    // The cycle is empty, white, black, empty. From 2:2 the scores therefore read 3:2, 2:3 and 2:2
    // again, with the turn untouched.
    EXPECT_EQ(seen, (std::vector<Cell>{Cell::White, Cell::Black, Cell::Empty}));
    EXPECT_EQ(g.CurPlayer, 0);
    EXPECT_EQ(window.Only("scores"),
              (std::vector<std::string>{"scores white 3 black 2", "scores white 2 black 3",
                                        "scores white 2 black 2"}));
    EXPECT_EQ(window.Only("sound").size(), 3u);

    // A double click is a second click while setting up: an empty square becomes black.
    GridClick(g, window, SquareIndex(2, 2));
    GridDblClick(g, window, SquareIndex(2, 2));
    EXPECT_EQ(g.Board(2, 2), Cell::Black);
}

TEST_F(PlayerMoveTest, DoubleClickInPlayIsOneMove) {
    GridClick(g, window, SquareIndex(5, 3));
    GridDblClick(g, window, SquareIndex(5, 3));
    EXPECT_EQ(g.CurPlayer, 1);
    // Had the double click counted as a second click, (5,3) would now be occupied and the error
    // sound would make this two.
    EXPECT_EQ(window.Only("sound").size(), 1u);
}

TEST_F(PlayerMoveTest, HandsTheTurnToTheComputer) {
    g.GameMode = 1;
    g.CompPlayer = 1;
    PlayerMove(g, window, 5, 3);
    EXPECT_EQ(g.TimerJob, kComputerToMove);
}

TEST_F(PlayerMoveTest, LastSquareEndsTheGameWithoutSwitching) {
    g.Board = BoardFromPicture(
        "BBBBBBBB\n"
        "BBBBBBBB\n"
        "BBBBBBBB\n"
        "BBBBBBBB\n"
        "WWWWWWWW\n"
        "WWWWWWWW\n"
        "WWWWWWWW\n"
        "WWWWWWW.\n");
    g.CurPlayer = 0;  // black plays (8,8) and takes the right column
    // The diagonal (7,7), (6,6), (5,5) turns as well, up to black's (4,4). With the placed
    // counter, black goes from 32 to 39 and white from 31 to 25, which fills the board.
    PlayerMove(g, window, 8, 8);
    EXPECT_EQ(g.GameOver, kTrue);
    EXPECT_EQ(g.CurPlayer, 0);
    const auto messages = window.Only("message");
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(window.Only("status").back(),
              "status GAME OVER. Click Game-New to begin a new game.");
    // After the end every square is refused.
    window.Clear();
    // Clearing the flag lets the click get as far as the legality check, which refuses it because
    // (8,8) is taken.
    g.GameOver = kFalse;
    PlayerMove(g, window, 8, 8);
    EXPECT_EQ(window.log.back(), "status Illegal move...");
}

// The flip animation lets other events run; a click arriving then must not start a second move.
class ReentrantWindow : public RecordingWindow {
  public:
    GameState* game = nullptr;
    // Counts the calls to Delay, not the clicks sent.
    int reentered = 0;
    void Delay(int ms) override {
        RecordingWindow::Delay(ms);
        // The click goes out on the first Delay only; otherwise a move wrongly started here could
        // animate and click again without end. It needs game to be set beforehand.
        if (reentered++ == 0) GridClick(*game, *this, SquareIndex(6, 4));
    }
};

TEST_F(PlayerMoveTest, ClickDuringTheAnimationIsIgnored) {
    g.AnimCounters = kTrue;
    ReentrantWindow w;
    w.game = &g;
    PlayerMove(g, w, 5, 3);
    // Proves that the animation ran and the click was sent; without this the checks below could
    // pass with nothing tested.
    EXPECT_GT(w.reentered, 0);
    EXPECT_EQ(g.Board(6, 4), Cell::Empty);
    EXPECT_EQ(g.CurPlayer, 1);
    EXPECT_EQ(w.Only("sound").size(), 1u);
}

}  // namespace
}  // namespace discora

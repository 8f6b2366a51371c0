// The tutor's script and free play without a window.
#include "game/tutor.h"

#include <gtest/gtest.h>

#include "game/input_gate.h"
#include "game/match.h"
#include "game/tutor_script.h"
#include "support/board_picture.h"
#include "support/fake_dialogs.h"
#include "support/fake_search.h"
#include "support/recording_controls.h"
#include "support/recording_window.h"

namespace discora {
namespace {

using namespace test;

// The tutor window as its last state.
struct PanelState : TutorPanel {
    std::string caption = "Discora Tutor";
    std::string text;
    // Both buttons start enabled, so a test that finds one disabled knows that the tutor did it.
    bool next = true;
    bool wizard = true;
    void SetCaption(const std::string& c) override { caption = c; }
    void SetText(const std::string& t) override { text = t; }
    void EnableNext(bool enabled) override { next = enabled; }
    void EnableWizard(bool enabled) override { wizard = enabled; }
};

// Joins the tutor and the match over one GameState, as both act on the same board. The tutor
// reaches the game through flow and the window through panel, while the match takes its delays
// from clock. Controls, dialogs and window share one log.
class TutorTest : public ::testing::Test {
  protected:
    TutorTest() : controls(window.log), dialogs(window.log), tutor(flow, panel) {
        g.AnimCounters = kFalse;
        g.Level = 3;
        g.TutorState = TutorMode::Scripted;
        // The controls are built before the match, so the two are tied together here, once all
        // members exist. Through these hooks a settle or drop asked of the controls reaches the
        // match and its scheduled steps.
        controls.onSettle = [this] { match.Settle(); };
        controls.onDrop = [this] { match.DropPending(); };
    }

    // Loads the tutor and presses Next until free play is armed.
    void ArmFreePlay() {
        tutor.Load();
        // Nine presses, for i from 0 to 8, bring the tutor to step 9. The ASSERT below leaves only
        // this helper when it fails; the calling test goes on.
        for (int i = 0; i <= 8; ++i) tutor.NextClick();
        ASSERT_EQ(g.TutorState, TutorMode::FreePlayArmed);
    }
    // The board's click handler, then the tutor's step.
    void Click(int col, int row) {
        // The callback runs for a refused move too, which is why clicks on (1,1) raise TutorMoves.
        match.GridClick(SquareIndex(col, row), [this] { tutor.BoardClicked(); });
    }

    GameState g;
    RecordingWindow window;
    RecordingControls controls;
    FakeDialogs dialogs;
    GameFlow flow{g, window, controls, dialogs};
    PanelState panel;
    TutorSession tutor;
    // Stands still until a test advances it, so a computer move stays pending through as many
    // clicks as a test needs.
    ManualScheduler clock;
    FakeSearch search;
    Match match{g, window, controls, clock, search};
};

// The state is spoiled first with a full white board, mode 1 and a pending job, so that each value
// checked after Load was really set by it. The level goes from the fixture's 3 to 1 for the lesson
// and back to 3 on Unload.
TEST_F(TutorTest, LoadSetsUpTheLessonAndKeepsTheLevel) {
    g.Board.Fill(Cell::White);
    g.GameMode = 1;
    g.TimerJob = kComputerToMove;
    tutor.Load();
    EXPECT_EQ(PictureOf(g.Board), PictureOf(StartBoard()));
    EXPECT_EQ(g.GameMode, 0);
    EXPECT_EQ(g.Level, 1);
    EXPECT_EQ(g.TimerJob, kNoJob);
    EXPECT_EQ(g.TutorState, TutorMode::Scripted);
    for (const char* line : {"Game disabled", "op disabled", "help disabled"})
        EXPECT_EQ(std::count(window.log.begin(), window.log.end(), line), 1) << line;
    EXPECT_EQ(panel.text, kTutorWelcome);
    EXPECT_FALSE(panel.wizard);
    tutor.Unload();
    EXPECT_EQ(g.Level, 3);
    // The log still holds everything since Load, so a count of 1 also shows that Load did not
    // enable these itself.
    for (const char* line : {"Game enabled", "op enabled", "help enabled"})
        EXPECT_EQ(std::count(window.log.begin(), window.log.end(), line), 1) << line;
}

TEST_F(TutorTest, ArmedFreePlayLetsTheLearnerPlayBlackAgainstTheComputer) {
    ArmFreePlay();
    EXPECT_FALSE(panel.next);
    EXPECT_EQ(g.GameMode, 1);
    EXPECT_EQ(g.CompPlayer, 1);
    EXPECT_EQ(g.CurPlayer, 0);
}

// The tutor's step does not depend on whether the move was legal: the board refuses (1,1), yet
// free play starts and the click counts as the first.
TEST_F(TutorTest, FirstClickEvenAnIllegalOneStartsTheFreePlay) {
    ArmFreePlay();
    const std::string board = PictureOf(g.Board);
    window.Clear();
    Click(1, 1);
    EXPECT_EQ(window.Only("status").back(), "status Illegal move...");
    EXPECT_EQ(PictureOf(g.Board), board);
    EXPECT_EQ(g.TutorState, TutorMode::FreePlay);
    EXPECT_EQ(g.TutorMoves, 1);
    EXPECT_TRUE(panel.next);
    EXPECT_TRUE(panel.wizard);
    EXPECT_EQ(panel.text, kTutorFreePlay);
    EXPECT_EQ(window.log.back(), "board drawn");  // the script's highlights are gone
}

// One legal click and fifteen refused ones make 16, the last count at which free play goes on. The
// next click makes 17 and ends it, here while the computer's square is highlighted, so the pending
// move has to be withdrawn from the board as well as from the job.
TEST_F(TutorTest, SeventeenthClickDropsTheComputersShownMove) {
    ArmFreePlay();
    Click(6, 4);  // legal: the computer is to move now
    ASSERT_EQ(g.TimerJob, kComputerToMove);
    for (int i = 0; i < 15; ++i) Click(1, 1);  // ignored by the board, counted by the tutor
    ASSERT_EQ(g.TutorMoves, 16);
    clock.Advance(500);  // the computer's square is shown
    ASSERT_EQ(g.TimerJob, kComputerSquareShown);
    // Kept because the drop may change the job's square, and the test must still find where the
    // highlight was.
    const int col = g.BestCol, row = g.BestRow;
    ASSERT_EQ(g.Board(col, row), Cell::Highlight);
    window.Clear();
    Click(1, 1);
    EXPECT_EQ(g.TutorMoves, 17);
    EXPECT_EQ(g.TimerJob, kNoJob);
    EXPECT_EQ(g.Board(col, row), Cell::Empty);
    EXPECT_EQ(g.TutorState, TutorMode::Scripted);
    EXPECT_EQ(g.GameMode, 0);
    EXPECT_EQ(window.Only("message"),
              std::vector<std::string>{"message information [Discora - Tutor] Please press "
                                       "'Next' to continue with the tutor."});
    EXPECT_EQ(panel.text, kTutorPressNext);
    EXPECT_TRUE(panel.next);
    EXPECT_FALSE(panel.wizard);
    const std::string board = PictureOf(g.Board);
    // Runs whatever is still scheduled: a step left over from the dropped move would change the
    // board here.
    clock.RunUntilIdle();
    EXPECT_EQ(PictureOf(g.Board), board);  // the move is not made
    Click(3, 5);                           // the board is locked again
    EXPECT_EQ(PictureOf(g.Board), board);
    // The count stays at 17, so a click on the locked board does not reach the tutor's counter
    // either.
    EXPECT_EQ(g.TutorMoves, 17);
}

// Next and the wizard button do nothing while the computer's move is pending, so the step stays at
// 9. Once the move is played and black is to move, Next goes on to step 10 without waiting for the
// seventeenth click.
TEST_F(TutorTest, NextWaitsForTheComputerThenLeavesTheFreePlay) {
    ArmFreePlay();
    Click(6, 4);
    tutor.NextClick();  // ignored: the computer's move is pending
    tutor.WizardClick();
    EXPECT_EQ(tutor.step(), 9);
    EXPECT_EQ(g.TutorState, TutorMode::FreePlay);
    clock.RunUntilIdle();
    ASSERT_EQ(g.TimerJob, kNoJob);
    ASSERT_EQ(g.CurPlayer, 0);
    window.Clear();
    tutor.NextClick();
    EXPECT_EQ(tutor.step(), 10);
    EXPECT_LT(g.TutorMoves, 17);
    EXPECT_EQ(g.TutorState, TutorMode::Scripted);
    EXPECT_EQ(g.GameMode, 0);
    EXPECT_FALSE(panel.wizard);
    // The single status entry has no text: leaving free play blanks the line left by the game.
    EXPECT_EQ(window.Only("status"), std::vector<std::string>{"status "});
}

// The squares are only drawn glowing and no cell is written, so the wizard cannot disturb the
// search or the counts. They come in order of column.
TEST_F(TutorTest, WizardShowsTheLegalSquaresWithoutChangingTheBoard) {
    ArmFreePlay();
    Click(1, 1);
    window.Clear();
    const std::string board = PictureOf(g.Board);
    tutor.WizardClick();
    EXPECT_EQ(window.Only("draw"),
              (std::vector<std::string>{"draw 3,5 glowing", "draw 4,6 glowing", "draw 6,4 glowing",
                                        "draw 7,3 glowing"}));
    EXPECT_EQ(PictureOf(g.Board), board);
    EXPECT_EQ(g.TutorState, TutorMode::FreePlay);
}

// The question stops between 13 and 14 presses of Next. In the last case the prepared answer is No
// and the tutor closes all the same, which shows that the answer is not asked for.
TEST_F(TutorTest, CloseAsksOnlyWhileThereIsScriptLeft) {
    struct Case {
        int nexts;
        MsgResult answer;
        bool asked, closes;
    };
    const Case cases[] = {
        {0, MsgResult::Yes, true, true},
        {5, MsgResult::No, true, false},
        {13, MsgResult::No, true, false},  // the last text not yet shown
        {14, MsgResult::No, false, true},  // after the last text
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nexts);
        // Assigned in place, so flow goes on working with the same object. The fresh state loses
        // the fixture's settings, hence the animation is switched off again.
        g = GameState{};
        g.AnimCounters = kFalse;
        TutorSession session(flow, panel);
        session.Load();
        // Free play is skipped by ending it at once.
        for (int i = 0; i < c.nexts; ++i) {
            session.NextClick();
            // Returns the tutor to its script the moment free play is armed, so the next press
            // moves on without a move on the board.
            if (g.TutorState == TutorMode::FreePlayArmed) g.TutorState = TutorMode::Scripted;
        }
        window.Clear();
        // Replaces the whole list, so an answer left unused by one case cannot serve the next.
        window.answers = {c.answer};
        EXPECT_EQ(session.CloseConfirmed(), c.closes);
        EXPECT_EQ(window.Only("message").size(), c.asked ? 1u : 0u);
        if (c.asked) {
            EXPECT_EQ(window.Only("message").front(),
                      "message exclamation [Discora - Tutor] Are you sure you want to close the "
                      "tutor?");
        }
    }
}

// Setup mode refuses outright with no choice offered. Otherwise the two answers are used in order:
// Cancel keeps the current game and Ok lets the tutor start.
TEST_F(TutorTest, StartIsRefusedInSetupModeAndAsksOtherwise) {
    g.SetupMode = kTrue;
    EXPECT_FALSE(TutorMayStart(flow));
    EXPECT_EQ(window.Only("message").back(),
              "message critical [Discora - Tutor] Please switch off the Setup Board Mode in order "
              "to run the Discora Tutor.");
    g.SetupMode = kFalse;
    window.answers = {MsgResult::Cancel, MsgResult::Ok};
    EXPECT_FALSE(TutorMayStart(flow));
    EXPECT_TRUE(TutorMayStart(flow));
    EXPECT_EQ(window.Only("message").back(),
              "message exclamation [Discora - Tutor] This will end your current game.");
}

// The tutor counts clicks made during the computer's move, so in armed or running free play the
// gate must let them through. With the tutor off or in its script the same phase blocks them, and
// a move being played blocks them even in free play.
TEST(TutorInputGate, SquareClicksReachTheTutorDuringTheComputersMove) {
    struct Case {
        TutorMode tutorState;
        std::int16_t timerJob;
        MatchPhase phase;
        bool taken;
    };
    const Case cases[] = {
        {TutorMode::Off, kNoJob, MatchPhase::PlayerToMove, true},
        {TutorMode::Off, kComputerToMove, MatchPhase::ComputerThinking, false},
        {TutorMode::Scripted, kComputerToMove, MatchPhase::ComputerThinking, false},
        {TutorMode::FreePlayArmed, kComputerToMove, MatchPhase::ComputerThinking, true},
        {TutorMode::FreePlay, kComputerSquareShown, MatchPhase::ComputerSquareShown, true},
        {TutorMode::FreePlay, kNoJob, MatchPhase::MovePlaying, false},
    };
    for (const Case& c : cases) {
        GameState g;
        g.TutorState = c.tutorState;
        g.TimerJob = c.timerJob;
        g.Phase = c.phase;
        EXPECT_EQ(InputTaken(g, Input::Square), c.taken)
            << static_cast<int>(c.tutorState) << " " << c.timerJob << " "
            << static_cast<int>(c.phase);
    }
}

}  // namespace
}  // namespace discora

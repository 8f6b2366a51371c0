// The game flow without a window: the input gate, the match taking up jobs, and New.
#include <gtest/gtest.h>

#include <algorithm>

#include "core/play.h"
#include "game/input_gate.h"
#include "game/match.h"
#include "game/new_game.h"
#include "support/board_picture.h"
#include "support/game_in_progress.h"

namespace discora {
namespace {

using namespace test;

// The opening, black (the player) to move against the computer (white), counters not animated.
class GameFlowTest : public GameInProgress {
  protected:
    GameFlowTest() {
        g.Board = StartBoard();
        g.AnimCounters = kFalse;
        g.CompPlayer = 1;
        g.CurPlayer = 0;
    }
};

// Each kind of input has its own rule. A move needs the player's turn with no job posted; a
// command is held back while a move plays out; history follows commands but is also closed in
// setup mode and under the tutor; the last kind is taken in every row.
TEST_F(GameFlowTest, InputGate) {
    struct Case {
        const char* what;
        MatchPhase phase;
        std::int16_t timerJob;
        bool move, command, anytime;
        // Takes the row's own command value unless the row gives another. Members are initialised
        // in the order of declaration, so this one has to stay below command.
        bool history = command;
        std::int16_t setupMode = kFalse;
        TutorMode tutorState = TutorMode::Off;
    };
    using P = MatchPhase;
    // In the second row the phase still says that the player is to move, and the posted job alone
    // closes the gate to moves. During the tutor's script the gate lets a move through; the
    // match's GridClick is what ignores the click then.
    const Case cases[] = {
        {"idle", P::PlayerToMove, kNoJob, true, true, true},
        {"a job posted", P::PlayerToMove, kComputerToMove, false, true, true},
        {"computer to move", P::ComputerThinking, kComputerToMove, false, true, true},
        {"computer's square shown", P::ComputerSquareShown, kComputerSquareShown, false, true,
         true},
        {"suggestion requested", P::SuggestionThinking, kSuggestionRequested, false, true, true},
        {"suggestion shown", P::SuggestionShown, kSuggestionShown, false, true, true},
        {"a move being played out", P::MovePlaying, kNoJob, false, false, true},
        {"setup mode", P::PlayerToMove, kNoJob, true, true, true, false, kTrue},
        {"the tutor's script", P::PlayerToMove, kNoJob, true, true, true, false, kFalse,
         TutorMode::Scripted},
        {"the tutor's free play", P::ComputerThinking, kComputerToMove, false, true, true, false,
         kFalse, TutorMode::FreePlay},
    };
    for (const Case& c : cases) {
        // One GameState serves all rows, so all four fields are set each time and nothing carries
        // over from the row before.
        g.Phase = c.phase;
        g.TimerJob = c.timerJob;
        g.SetupMode = c.setupMode;
        g.TutorState = c.tutorState;
        EXPECT_EQ(InputTaken(g, Input::Move), c.move) << c.what;
        EXPECT_EQ(InputTaken(g, Input::Command), c.command) << c.what;
        EXPECT_EQ(InputTaken(g, Input::History), c.history) << c.what;
        EXPECT_EQ(InputTaken(g, Input::Anytime), c.anytime) << c.what;
    }
}

TEST_F(GameFlowTest, RefusedInputRunsNothingAndStartsNothing) {
    g.TimerJob = kComputerToMove;
    g.Phase = MatchPhase::ComputerThinking;
    // Had the callback run, SuggestMoveClick would have raised this to 6 and posted its own job.
    g.SuggestCount = 5;
    const bool ran = TakeInput(g, controls, Input::Move, [&] { SuggestMoveClick(g, window); });
    EXPECT_FALSE(ran);
    EXPECT_EQ(g.SuggestCount, 5) << "a refused request is not counted";
    EXPECT_TRUE(window.log.empty());
    // A computer's job is posted, but a refused input does not make the match take it up either.
    EXPECT_EQ(clock.Pending(), 0u);
}

// The match takes up a job when the input that posted it has run, and an idle game has nothing
// set to wake it.
TEST_F(GameFlowTest, AJobIsTakenUpAfterTheInputAndAnIdleGameWaitsForNothing) {
    // Black's move at (5,3) is legal and passes the turn to the computer. The single pending entry
    // is the pause before its search; running the clock dry carries the game through the search,
    // the shown square and the reply, back to the player.
    TakeInput(g, controls, Input::Move, [&] { match.GridClick(SquareIndex(5, 3)); });
    EXPECT_EQ(g.Phase, MatchPhase::ComputerThinking);
    EXPECT_EQ(clock.Pending(), 1u);
    EXPECT_EQ(window.log.back(), "board busy");
    clock.RunUntilIdle();
    EXPECT_EQ(g.Phase, MatchPhase::PlayerToMove);
    EXPECT_EQ(g.TimerJob, kNoJob);
    EXPECT_EQ(window.log.back(), "board free");

    TakeInput(g, controls, Input::Anytime, [] {});
    EXPECT_EQ(clock.Pending(), 0u);
    // The flow posts a job in the middle of a command (a load at the computer's turn): taken up
    // once the command has run.
    TakeInput(g, controls, Input::Command, [&] {
        g.TimerJob = kComputerToMove;
        // Checked inside the callback: the job is posted, but nothing may be scheduled until the
        // command has returned, since the command may still change the game.
        EXPECT_EQ(clock.Pending(), 0u);
    });
    EXPECT_EQ(g.Phase, MatchPhase::ComputerThinking);
}

// The veil over the board marks a finished game. With it up New goes straight to its dialog;
// without it the player is asked first, and Cancel must leave everything as it was, setup mode
// included.
TEST_F(GameFlowTest, NewAsksDuringAGameAndNotAfterItsEnd) {
    struct Case {
        const char* what;
        bool veil;
        MsgResult answer;
        bool newGame;
    };
    const Case cases[] = {
        {"game over", true, MsgResult::Ok, true},
        {"confirmed", false, MsgResult::Ok, true},
        {"cancelled", false, MsgResult::Cancel, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        window.Clear();
        window.veil = c.veil;
        window.answers = {c.answer};
        g.Board = StartBoard();
        // Switched on beforehand so that the end of setup mode shows as a change when a new game
        // begins.
        g.SetupMode = kTrue;
        auto flow = Flow();
        NewGameClick(flow);
        EXPECT_EQ(dialogs.NewGameDialogOpen(), c.newGame);
        if (c.newGame) {
            // The callback does the dialog's part: it begins the game with the settings the player
            // would have chosen.
            dialogs.Begin([&] {
                BeginGame(g, window, controls, {.againstComputer = true, .blackStarts = true});
            });
        }
        const auto messages = window.Only("message");
        // The Ok queued for the finished game goes unused, since no question is asked there.
        EXPECT_EQ(messages.empty(), c.veil);
        EXPECT_EQ(window.Only("new game dialog").size(), c.newGame ? 1u : 0u);
        EXPECT_EQ(g.SetupMode, c.newGame ? kFalse : kTrue);
        EXPECT_FALSE(window.veil && c.newGame);
        EXPECT_EQ(window.Only("setup board closed").size(), c.newGame ? 1u : 0u);
    }
}

}  // namespace
}  // namespace discora

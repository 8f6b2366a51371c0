// The game flow without a window: the input gate, the turn timer's arming, and New.
#include <gtest/gtest.h>

#include <algorithm>

#include "core/play.h"
#include "game/input_gate.h"
#include "game/new_game.h"
#include "game/turn_timer.h"
#include "support/board_picture.h"
#include "support/game_in_progress.h"
#include "support/manual_worker.h"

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
    std::vector<std::string> TimerLines() const {
        std::vector<std::string> out;
        std::copy_if(window.log.begin(), window.log.end(), std::back_inserter(out),
                     [](const std::string& line) { return line.rfind("timer", 0) == 0; });
        return out;
    }

    ManualWorker worker;
    LevelSearch search{worker.Runner(), nullptr};
};

TEST_F(GameFlowTest, InputGate) {
    struct Case {
        const char* what;
        std::int16_t timerJob;
        bool moveInProgress;
        bool move, command, anytime;
        bool history = command;
        std::int16_t setupMode = kFalse;
        TutorMode tutorState = TutorMode::Off;
    };
    const Case cases[] = {
        {"idle", kNoJob, false, true, true, true},
        {"computer to move", kComputerToMove, false, false, true, true},
        {"computer's square shown", kComputerSquareShown, false, false, true, true},
        {"suggestion requested", kSuggestionRequested, false, false, true, true},
        {"suggestion shown", kSuggestionShown, false, false, true, true},
        {"a move being played out", kNoJob, true, false, false, true},
        {"setup mode", kNoJob, false, true, true, true, false, kTrue},
        {"the tutor's script", kNoJob, false, true, true, true, false, kFalse, TutorMode::Scripted},
        {"the tutor's free play", kComputerToMove, false, false, true, true, false, kFalse, TutorMode::FreePlay},
    };
    for (const Case& c : cases) {
        g.TimerJob = c.timerJob;
        g.MoveInProgress = c.moveInProgress;
        g.SetupMode = c.setupMode;
        g.TutorState = c.tutorState;
        EXPECT_EQ(InputTaken(g, Input::Move), c.move) << c.what;
        EXPECT_EQ(InputTaken(g, Input::Command), c.command) << c.what;
        EXPECT_EQ(InputTaken(g, Input::History), c.history) << c.what;
        EXPECT_EQ(InputTaken(g, Input::Anytime), c.anytime) << c.what;
    }
}

TEST_F(GameFlowTest, RefusedInputRunsNothingAndTouchesNoTimer) {
    g.TimerJob = kComputerToMove;
    g.SuggestCount = 5;
    const bool ran = TakeInput(g, controls, Input::Move, [&] { SuggestMoveClick(g, window); });
    EXPECT_FALSE(ran);
    EXPECT_EQ(g.SuggestCount, 5) << "a refused request is not counted";
    EXPECT_TRUE(window.log.empty());
}

TEST_F(GameFlowTest, TurnTimerRunsOnlyWhileAJobWaits) {
    // Black, the person, plays; the computer's reply is posted and the timer starts.
    TakeInput(g, controls, Input::Move, [&] { GridClick(g, window, SquareIndex(5, 3)); });
    EXPECT_EQ(g.TimerJob, kComputerToMove);
    EXPECT_EQ(TimerLines(), std::vector<std::string>{"timer on"});

    // The tick searches and shows the square (timer kept for the next tick), then plays it
    // and leaves nothing pending: the timer stops.
    window.Clear();
    TurnTimerTick(g, window, controls, search);
    EXPECT_EQ(TimerLines(), (std::vector<std::string>{"timer off", "timer on"}));
    window.Clear();
    TurnTimerTick(g, window, controls, search);
    EXPECT_EQ(g.TimerJob, kNoJob);
    EXPECT_EQ(TimerLines(), (std::vector<std::string>{"timer off", "timer off"}));

    // An input that leaves no job keeps the timer off.
    window.Clear();
    TakeInput(g, controls, Input::Anytime, [] {});
    EXPECT_EQ(TimerLines(), std::vector<std::string>{"timer off"});
}

// An input handled during the pause of a tick (its Delay lets events run) must not start the
// timer under the running tick; the tick re-arms it when it ends.
class InputDuringThePause : public RecordingWindow {
  public:
    std::function<void()> duringDelay;
    void Delay(int ms) override {
        RecordingWindow::Delay(ms);
        if (duringDelay) duringDelay();
    }
};

TEST_F(GameFlowTest, InputDuringATickLeavesTheTimerToTheTick) {
    InputDuringThePause pausing;
    RecordingControls pausingControls(pausing.log);
    g.CurPlayer = 1;
    g.TimerJob = kComputerToMove;
    TurnTimerTick(g, pausing, pausingControls, search);
    ASSERT_EQ(g.TimerJob, kComputerSquareShown);
    pausing.Clear();
    pausing.duringDelay = [&] {
        TakeInput(g, pausingControls, Input::Move, [] {});
        TakeInput(g, pausingControls, Input::Anytime, [] {});
    };
    TurnTimerTick(g, pausing, pausingControls, search);
    std::vector<std::string> timer;
    for (const auto& line : pausing.log)
        if (line.rfind("timer", 0) == 0) timer.push_back(line);
    EXPECT_EQ(timer, (std::vector<std::string>{"timer off", "timer off"}));
    EXPECT_FALSE(g.TurnTimerTicking);
}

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
        g.SetupMode = kTrue;
        dialogs.onNewGame = [&] {
            BeginGame(g, window, controls, {.againstComputer = true, .blackStarts = true});
        };
        auto flow = Flow();
        NewGameClick(flow);
        const auto messages = window.Only("message");
        EXPECT_EQ(messages.empty(), c.veil);
        EXPECT_EQ(window.Only("new game dialog").size(), c.newGame ? 1u : 0u);
        EXPECT_EQ(g.SetupMode, c.newGame ? kFalse : kTrue);
        EXPECT_FALSE(window.veil && c.newGame);
        EXPECT_EQ(window.Only("setup board closed").size(), c.newGame ? 1u : 0u);
    }
}

}  // namespace
}  // namespace discora

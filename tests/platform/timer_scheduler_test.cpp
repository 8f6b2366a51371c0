// The game's scheduler on Qt timers: on the game clock, cancellable, held under a box.
#include "platform/timer_scheduler.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/game_clock.h"
#include "support/qt_wait.h"

namespace discora {
namespace {

struct TimerSchedulerTest : ::testing::Test {
    TimerSchedulerTest() { SetClockScale(0.05); }
    ~TimerSchedulerTest() override { SetClockScale(1.0); }
    TimerScheduler scheduler;
    std::vector<std::string> ran;
};

TEST_F(TimerSchedulerTest, StepsRunFromTheEventLoopInTheOrderTheyFallDue) {
    scheduler.After(400, [&] { ran.push_back("late"); });
    scheduler.After(0, [&] { ran.push_back("now"); });
    scheduler.After(100, [&] { ran.push_back("soon"); });
    EXPECT_TRUE(ran.empty()) << "a step ran inside After";
    ASSERT_TRUE(WaitUntil([&] { return ran.size() == 3; }));
    EXPECT_EQ(ran, (std::vector<std::string>{"now", "soon", "late"}));
}

TEST_F(TimerSchedulerTest, CancelledStepsNeverRunEvenFromInsideAStep) {
    const auto cancelled = scheduler.After(200, [&] { ran.push_back("cancelled"); });
    scheduler.After(100, [&] {
        scheduler.Cancel(cancelled);
        scheduler.After(20, [&] { ran.push_back("after"); });
    });
    scheduler.After(300, [&] {
        ran.push_back("all");
        scheduler.CancelAll();
    });
    scheduler.After(300, [&] { ran.push_back("dropped"); });
    ASSERT_TRUE(WaitUntil([&] { return ran.size() == 2; }));
    RunEventsFor(40);
    EXPECT_EQ(ran, (std::vector<std::string>{"after", "all"}));
}

TEST_F(TimerSchedulerTest, AHeldStepRunsAfterTheReleaseNotInsideIt) {
    scheduler.Hold();
    scheduler.After(0, [&] { ran.push_back("a"); });
    const auto gone = scheduler.After(0, [&] { ran.push_back("cancelled while held"); });
    scheduler.After(20, [&] { ran.push_back("b"); });
    RunEventsFor(60);
    EXPECT_TRUE(ran.empty());
    scheduler.Cancel(gone);
    scheduler.Release();
    EXPECT_TRUE(ran.empty()) << "a step ran inside Release";
    ASSERT_TRUE(WaitUntil([&] { return ran.size() == 2; }));
    EXPECT_EQ(ran, (std::vector<std::string>{"a", "b"}));
}

// The release finds "a" waiting and "b" past its time with its timer not yet fired, as happens on
// a busy machine; they still run in the order they fell due.
TEST_F(TimerSchedulerTest, StepsDueUnderTheHoldKeepTheirOrderWhetherTheirTimersFiredOrNot) {
    scheduler.Hold();
    scheduler.After(0, [&] { ran.push_back("a"); });
    scheduler.After(40, [&] { ran.push_back("b"); });
    QApplication::processEvents();
    QThread::msleep(20);
    scheduler.Release();
    ASSERT_TRUE(WaitUntil([&] { return ran.size() == 2; }));
    EXPECT_EQ(ran, (std::vector<std::string>{"a", "b"}));
}

}  // namespace
}  // namespace discora

// The manual clock that the game's timed steps run on in tests.
#include "game/scheduler.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace discora {
namespace {

struct ManualSchedulerTest : ::testing::Test {
    // Sets a step that writes its name and the time it ran at.
    Scheduler::Token Set(int ms, const std::string& name) {
        // The time is read when the step runs, not when it is set, so a late step shows its real
        // time.
        return clock.After(ms, [this, name] { ran.push_back(name + "@" + std::to_string(clock.Now())); });
    }
    ManualScheduler clock;
    std::vector<std::string> ran;
};

TEST_F(ManualSchedulerTest, StepsRunAtTheirTimeInOrderTiesAsSet) {
    Set(40, "b");
    Set(10, "a");
    Set(40, "c");
    // Stops 1 ms short of the two steps due at 40, which shows that a step does not run early.
    clock.Advance(39);
    EXPECT_EQ(ran, (std::vector<std::string>{"a@10"}));
    clock.Advance(1);
    EXPECT_EQ(ran, (std::vector<std::string>{"a@10", "b@40", "c@40"}));
    EXPECT_EQ(clock.Pending(), 0u);
}

TEST_F(ManualSchedulerTest, AStepSetByAStepRunsWhenItFallsDueWithinTheSpan) {
    clock.After(10, [this] {
        // These delays count from 10, the time of the outer step: 10 + 0 and 10 + 30 fall within
        // the 50 ms span, 10 + 100 does not.
        Set(0, "now");
        Set(30, "later");
        Set(100, "beyond");
    });
    clock.Advance(50);
    EXPECT_EQ(ran, (std::vector<std::string>{"now@10", "later@40"}));
    EXPECT_EQ(clock.Now(), 50);
    clock.RunUntilIdle();
    EXPECT_EQ(ran.back(), "beyond@110");
}

TEST_F(ManualSchedulerTest, CancelledStepsNeverRun) {
    const auto a = Set(10, "a");
    Set(20, "b");
    clock.After(5, [&] { clock.Cancel(a); });
    clock.Advance(100);
    EXPECT_EQ(ran, (std::vector<std::string>{"b@20"}));
    Set(10, "c");
    Set(20, "d");
    clock.CancelAll();
    clock.Advance(100);
    EXPECT_EQ(ran.size(), 1u);
    // A token that has run or gone cancels nothing else.
    clock.Cancel(a);
}

TEST_F(ManualSchedulerTest, HeldStepsWaitForTheLastReleaseThenRunInOrder) {
    Set(10, "a");
    Set(20, "b");
    // Holds add up, so two need two releases. Time still passes meanwhile: steps due at 10 and 20
    // run at 30, inside the last Release.
    clock.Hold();
    clock.Hold();
    clock.Advance(30);
    EXPECT_TRUE(ran.empty());
    clock.Release();
    EXPECT_TRUE(ran.empty());
    clock.Release();
    EXPECT_EQ(ran, (std::vector<std::string>{"a@30", "b@30"}));
    {
        // The hold lasts until the end of the block. "c" is due at 30, but the clock has reached
        // 35 by then.
        SchedulerHold hold(clock);
        Set(0, "c");
        clock.Advance(5);
        EXPECT_EQ(ran.size(), 2u);
    }
    EXPECT_EQ(ran.back(), "c@35");
}

}  // namespace
}  // namespace discora

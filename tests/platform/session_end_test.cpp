// The end of the session reaches the game on its event loop, whichever signal brings it.
#include "platform/session_end.h"

#include <gtest/gtest.h>
#include <signal.h>

#include "support/qt_wait.h"

namespace discora {
namespace {

TEST(SessionEnd, EachEndSignalRunsTheEndOnTheEventLoop) {
    for (int number : {SIGTERM, SIGHUP, SIGINT}) {
        SCOPED_TRACE(number);
        int ends = 0;
        SessionEndWatch watch([&ends] { ++ends; });
        ASSERT_EQ(raise(number), 0);
        EXPECT_EQ(ends, 0) << "not inside the signal handler";
        ASSERT_TRUE(WaitUntil([&] { return ends > 0; }, 5000));
        // Two signals before the loop runs are one end, not a second half-finished one.
        ASSERT_EQ(raise(number), 0);
        ASSERT_EQ(raise(number), 0);
        ASSERT_TRUE(WaitUntil([&] { return ends > 1; }, 5000));
        RunEventsFor(50);
        EXPECT_EQ(ends, 2);
    }
}

}  // namespace
}  // namespace discora

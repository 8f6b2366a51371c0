#include "core/zoom_steps.h"

#include <gtest/gtest.h>

namespace discora {
namespace {

struct ZoomCase {
    int from;
    int roomUpTo;  // the largest zoom that fits on the screen
    int in, out, largest;
};

TEST(ZoomSteps, InOutAndTheLargestThatFits) {
    const ZoomCase cases[] = {
        {100, 200, 125, 100, 100}, {125, 200, 150, 100, 125},
        {175, 200, 200, 150, 175}, {200, 200, 200, 175, 200},  // no step beyond 200 %
        {100, 100, 100, 100, 100},  // a screen with room for actual size only
        {150, 150, 150, 125, 150},  // the next step would not fit
        {200, 150, 200, 175, 150},  // a smaller screen: down to what fits
        {175, 90, 175, 150, 100},   // not even actual size fits: actual size all the same
        {130, 200, 150, 125, 125},  // between the steps (not read from a file, but safe)
    };
    for (const ZoomCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.from << " with room up to " << c.roomUpTo);
        const auto fits = [&c](int percent) { return percent <= c.roomUpTo; };
        EXPECT_EQ(ZoomedIn(c.from, fits), c.in);
        EXPECT_EQ(ZoomedOut(c.from), c.out);
        EXPECT_EQ(LargestFittingZoom(c.from, fits), c.largest);
    }
    EXPECT_TRUE(IsZoomStep(150));
    EXPECT_FALSE(IsZoomStep(225));
    EXPECT_FALSE(IsZoomStep(75));
}

}  // namespace
}  // namespace discora

/*
 * Scales timer intervals by one process-wide factor.
 */
#include "platform/game_clock.h"

#include <algorithm>
#include <cmath>

namespace discora {

namespace {

double clockScale = 1.0;

}  // namespace

void SetClockScale(double scale) {
    clockScale = scale > 0 ? scale : 1.0;
}

int ClockMs(int milliseconds) {
    if (milliseconds <= 0) return 0;
    // At scale 0.01, 20 ms rounds to 0 and is raised to 1.
    return std::max(1, static_cast<int>(std::lround(milliseconds * clockScale)));
}

}  // namespace discora

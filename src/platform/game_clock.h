#pragma once

#include <functional>

namespace discora {

// The game's clock. Every timer interval and timed wait of the windows goes through it, so that
// tests can run the game faster than real time; the program itself runs at scale 1.
void SetClockScale(double scale);
// milliseconds of game time in real milliseconds; at least 1 for a positive interval.
int ClockMs(int milliseconds);

// Waits milliseconds of game time in a local event loop: other events run meanwhile and nothing
// polls. The wait ends early, when the loop is about to sleep and endedEarly() holds. onTime runs
// when the time is up, before the wait returns.
void WaitInEventLoop(int milliseconds, const std::function<bool()>& endedEarly = {},
                     const std::function<void()>& onTime = {});

}  // namespace discora

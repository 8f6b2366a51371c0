#pragma once

namespace discora {

// The game's clock. Every timer interval of the windows goes through it, so that tests can run
// the game faster than real time; the program itself runs at scale 1.
void SetClockScale(double scale);
// milliseconds of game time in real milliseconds; at least 1 for a positive interval.
int ClockMs(int milliseconds);

}  // namespace discora

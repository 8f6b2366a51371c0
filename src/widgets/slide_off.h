#pragma once

#include <functional>

class QWidget;

namespace discora {

// A closing window's slide off the screen, driven by a timer on the event loop: no wait nests
// inside the handler that starts it, so a second click during the slide cannot re-enter that
// handler. From `fromTwips` the slide calls `moveTo` with each value up to `toTwips`, `stepTwips`
// apart and `pauseMs` of game time between (0: as soon as events have run), then `done`. The
// slide belongs to `window` and stops unseen if the window goes first; `done` may hide or
// delete the window later (deleteLater), not at once.
void SlideOffScreen(QWidget* window, int fromTwips, int toTwips, int stepTwips, int pauseMs,
                    std::function<void(int twips)> moveTo, std::function<void()> done);

}  // namespace discora

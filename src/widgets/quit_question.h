#pragma once

#include "platform/services.h"

class QKeyEvent;

namespace discora {

// Something that darkens the screen behind a question: the backdrop.
class ScreenDimmer {
  public:
    virtual ~ScreenDimmer() = default;
    virtual void SetDimmed(bool dimmed) = 0;
};

// Darkens the screen and asks whether to quit; on No the screen is light again.
bool AskToQuit(Services& services, ScreenDimmer& dimmer);

// The keys that ask the quit question where Quit is offered: Escape, and Ctrl+Q as on other
// desktop games.
bool IsQuitKey(const QKeyEvent* event);

}  // namespace discora

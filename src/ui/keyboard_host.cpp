/*
 * Reads and writes the keys directly in the shared game state, so a change takes effect with the
 * next lookup there.
 */
#include "ui/keyboard_host.h"

#include <QWidget>

namespace discora {

// The order is up, down, left, right, click, while SetKeys takes the click key first.
KeyboardKeys GameKeyboardHost::CurrentKeys() const {
    return {g_.UpKey, g_.DownKey, g_.LeftKey, g_.RightKey, g_.ClickKey, g_.ArrowKeysOn == kTrue};
}

void GameKeyboardHost::SetArrowKeys(bool on) {
    g_.ArrowKeysOn = on ? kTrue : kFalse;
}

void GameKeyboardHost::SetKeys(const std::string& click, const std::string& up,
                               const std::string& down, const std::string& left,
                               const std::string& right) {
    g_.ClickKey = click;
    g_.UpKey = up;
    g_.DownKey = down;
    g_.LeftKey = left;
    g_.RightKey = right;
}

void GameKeyboardHost::HideGameWindow() {
    gameWindow_->hide();
}

}  // namespace discora

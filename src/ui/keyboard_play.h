#pragma once

#include <QString>
#include <vector>

#include "core/game_controls.h"
#include "core/game_state.h"
#include "core/game_window.h"

namespace discora {

// Keyboard play: a cursor on the board, moved by four letter keys (and the arrow keys when they
// are allowed), and a click key that clicks the cursor's square.

enum class CursorStep { Left, Right, Up, Down };

// One step of the cursor; it wraps within its row or column.
void MoveCursor(GameState& g, GameWindow& window, CursorStep step);

// The step an arrow key (a Qt key code) gives while keyboard play and the arrow keys are on;
// none for any other key or when they are off.
std::vector<CursorStep> ArrowKeySteps(const GameState& g, int key);

// What a typed key does while keyboard play is on: the square to click first (0 for none), then
// the cursor's steps. typed is the key's text; enter tells whether it was the Enter key.
struct TypedKeyAction {
    int click = 0;
    std::vector<CursorStep> steps;
};
TypedKeyAction TypedKey(const GameState& g, const QString& typed, bool enter);

// Use Keyboard: switches keyboard play to on when wasChecked is false and off when true, shows
// or removes the cursor and puts it back on the top-left square.
void SwitchKeyboardPlay(GameState& g, GameWindow& window, GameControls& controls, bool wasChecked);

}  // namespace discora

#pragma once

#include "core/game_controls.h"
#include "core/game_state.h"

namespace discora {

// The Options menu's check marks from the options the settings file gave.
void MenusFromSettings(const GameState& g, GameControls& controls);

// The state of the game window before its first game: white to move against the computer, no
// job, no suggestions used, the keyboard cursor on the top-left square.
void SetStartingState(GameState& g);

}  // namespace discora

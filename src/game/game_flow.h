#pragma once

#include "core/game_controls.h"
#include "core/game_state.h"
#include "core/game_window.h"
#include "game/game_dialogs.h"

namespace discora {

// The game and the three narrow faces of the windows that the game flow works through.
struct GameFlow {
    GameState& g;
    GameWindow& window;
    GameControls& controls;
    GameDialogs& dialogs;
};

}  // namespace discora

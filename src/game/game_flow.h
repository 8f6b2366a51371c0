#pragma once

#include <functional>

#include "core/game_controls.h"
#include "core/game_state.h"
#include "core/game_window.h"
#include "game/game_dialogs.h"

namespace discora {

// What follows a step of the flow that may open the new-game dialog. The step never waits for
// the dialog: it runs this once it is done, at once when no dialog opened, else when the player
// has begun a game and the dialog has gone. Quit from the dialog ends the program, and this
// with it.
using FlowDone = std::function<void()>;

// Runs done, where there is one.
inline void Finish(const FlowDone& done) {
    if (done) done();
}

// The game and the three narrow faces of the windows that the game flow works through.
struct GameFlow {
    GameState& g;
    GameWindow& window;
    GameControls& controls;
    GameDialogs& dialogs;
};

}  // namespace discora

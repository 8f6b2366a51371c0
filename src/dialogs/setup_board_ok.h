#pragma once

#include <functional>

#include "core/game_controls.h"
#include "core/game_state.h"
#include "core/game_window.h"

namespace discora {

// The setup board's OK: takes the composed board into play. It needs at least one counter; the
// new-game dialog (showNewGameDialog) then settles the mode, colours and side to move, and the
// turn is handed on. Returns false when it refused an empty board.
bool SetupBoardOk(GameState& g, GameWindow& window, GameControls& controls,
                  const std::function<void()>& showNewGameDialog);

}  // namespace discora

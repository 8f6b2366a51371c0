#pragma once

#include "core/game_state.h"

namespace discora {

// True when the board takes a move: nothing of the match is under way and no job is posted for
// the computer or a suggestion.
bool BoardFree(const GameState& g);

// The setup board's click: empty, white, black, empty again. A highlighted square stays.
Cell NextSetupCell(Cell c);

}  // namespace discora

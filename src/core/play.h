#pragma once

#include "core/game_state.h"
#include "core/game_window.h"

namespace discora {

// True when the board takes a move: no computer move or suggestion is pending and no move is
// being played out.
bool BoardFree(const GameState& g);

// Plays (col, row) for the side to move, or edits the square while the setup board is open.
// The computer's moves come through here too.
void PlayerMove(GameState& g, GameWindow& window, int col, int row);

// A click on square index 1..64 of the game window (or the keyboard's click key).
// The caller runs the tutor's step afterwards when the tutor is running.
void GridClick(GameState& g, GameWindow& window, int index);

// The second click of a quick pair: a click of its own only while the setup board is open.
void GridDblClick(GameState& g, GameWindow& window, int index);

}  // namespace discora

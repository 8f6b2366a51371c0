#pragma once

#include "core/game_controls.h"
#include "core/game_state.h"
#include "core/game_window.h"

namespace discora {

// Runs one search for the side to move and leaves the choice in BestCol, BestRow (0 and 0 when
// the side has no move), with the status text, busy pointer and menus of a running search.
void ComputerMove(GameState& g, GameWindow& window, GameControls& controls);

// One tick of the turn timer: carries out the pending TimerJob.
void TurnTimerTick(GameState& g, GameWindow& window, GameControls& controls);

// The Suggest Move command. Ten suggestions are granted per count; a request while the board is
// busy with a computer move, a suggestion or a move being played is ignored and not counted.
void SuggestMoveClick(GameState& g, GameWindow& window);

}  // namespace discora

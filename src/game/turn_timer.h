#pragma once

#include "core/game_controls.h"
#include "core/game_state.h"
#include "core/game_window.h"

namespace discora {

// Runs one search for the side to move, weighing at `level`, and leaves the choice in BestCol,
// BestRow (0 and 0 when the side has no move), with the status text, busy pointer and menus of a
// running search.
void ComputerMove(GameState& g, GameWindow& window, GameControls& controls, int level);

// One tick of the turn timer: carries out the pending TimerJob. The timer is off while the tick
// runs and on afterwards only if a job is left for the next tick.
void TurnTimerTick(GameState& g, GameWindow& window, GameControls& controls);

// The Suggest Move command: ten suggestions are granted per count. It comes through the input
// gate as a move, so a request while the board is busy is ignored and not counted.
void SuggestMoveClick(GameState& g, GameWindow& window);

}  // namespace discora

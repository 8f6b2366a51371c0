#pragma once

#include "core/game_controls.h"
#include "core/game_state.h"
#include "core/game_window.h"
#include "game/move_search.h"

namespace discora {

// Runs one search for the side to move at a classic `level` (1 to 4), which answers at once, and
// leaves the choice in BestCol, BestRow (0 and 0 when the side has no move), with the status
// text, busy pointer and menus of a running search.
void ComputerMove(GameState& g, GameWindow& window, GameControls& controls, MoveSearch& search,
                  int level);

// One tick of the turn timer: carries out the pending TimerJob. The timer is off while the tick
// runs and on afterwards only if a job is left for the next tick. The computer's move at an
// engine level is not chosen within the tick: the search thinks on another thread while the game
// goes on (StopThinking set, the timer off), and its answer shows the square and starts the timer
// for the pause before the move, as a classic level's tick does.
void TurnTimerTick(GameState& g, GameWindow& window, GameControls& controls, MoveSearch& search);

// The Suggest Move command: ten suggestions are granted per count. It comes through the input
// gate as a move, so a request while the board is busy is ignored and not counted.
void SuggestMoveClick(GameState& g, GameWindow& window);

}  // namespace discora

#pragma once

#include "core/game_state.h"
#include "core/game_window.h"

namespace discora {

// The steps of a turn that the player is told of, with their boxes, in the order they come.

// The end of the game, once CheckGameOver has found it: the veil, the result's box, then the
// normal pointer, Suggest Move disabled and the game-over text.
void AnnounceGameOver(GameState& g, GameWindow& window);

// Hands on the turn once SwitchPlayer has given it to the next side: a side without a move has
// its pass announced (and recorded) and the turn goes back; when neither side can move the game
// ends. Posts the computer's move (TimerJob 1) when the turn is the computer's.
void HandOnTurn(GameState& g, GameWindow& window);

// Goes on from the position on the board, its counts just made: announces the end when the game
// is over, else hands the turn on.
void ResumePlay(GameState& g, GameWindow& window);

}  // namespace discora

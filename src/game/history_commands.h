#pragma once

#include <cstddef>
#include <string>

#include "game/game_flow.h"

namespace discora {

// Undo, Redo, the move list's clicks, Copy Game and Paste Game. Each ends a pending computer
// move or suggestion first; the input gate keeps them out of a move in play, setup mode and the
// tutor.

// The computer's side in a game against it, else -1: what Undo and Redo take together.
int ComputerSide(const GameState& g);

// Whether Undo and Redo would change the board now: there is a move to take back or to play
// again, and the game takes them (not during a move in play, setup mode or the tutor).
bool CanUndo(const GameState& g);
bool CanRedo(const GameState& g);

// Takes back the player's last move (against the computer, with its replies since). The
// computer then waits for the player's move. Returns whether anything was taken back.
bool UndoMove(GameFlow& flow);
// Plays again what Undo took back, and goes on from there as a loaded game does (the computer
// moves when it is its turn; the end of the game is announced again).
bool RedoMove(GameFlow& flow);
// Puts the board at the position after the first `count` plies: back as Undo goes, forward as
// Redo goes.
void GoToPly(GameFlow& flow, std::size_t count);

// The game up to the position on the board, in Othello notation; empty before the first game.
std::string CopyGame(const GameState& g);
// Plays the transcript out and goes on from its last position, once the player has agreed to
// end the game in progress as for New. On a move that cannot be read or played, says which and
// leaves the game as it was. The pasted game's history replaces the old one: Undo goes back
// through the pasted moves. Returns whether the game was replaced.
bool PasteGame(GameFlow& flow, const std::string& text);

}  // namespace discora

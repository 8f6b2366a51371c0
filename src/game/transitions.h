#pragma once

#include "core/game_controls.h"
#include "core/game_state.h"
#include "core/game_window.h"

namespace discora {

// The steps that a new game, a loaded game and a composed position share.

// Drops whatever was pending: the computer's thinking, the turn timer's job and its chosen
// square, a running wait, the sound-in-progress flag and the last legality answer.
void EndPendingMove(GameState& g);

// Ends the computer's thinking on another thread, if it thinks: its answer is never played.
void StopComputerThinking(GameState& g);

// Begins the game's history at the position on the board, with the side to move.
void StartHistory(GameState& g);

// Goes on from the position on the board: announces the end when the game is over, else hands
// the turn on (with its passes, and the computer's move when it is the computer's turn).
void ResumePlay(GameState& g, GameWindow& window);

// The Game menu of a game in play: New, Load, Save, Suggest Move and Setup Board enabled, Setup
// Board unchecked.
void MenusForPlay(GameControls& controls);

// The level menu's check marks and the level figure, from g.Level.
void ShowLevel(const GameState& g, GameControls& controls);

// The level menu and the level display are there only in a game against the computer.
void ShowGameMode(const GameState& g, GameControls& controls);

// Runs the turn timer exactly while a job waits for it, so that an idle game wakes nothing up;
// while the computer thinks on another thread its answer, not the timer, goes on with the job.
// During a tick it does nothing: the tick re-arms the timer itself when it ends. The menus show
// whether the board is busy.
void ArmTurnTimer(const GameState& g, GameControls& controls);

}  // namespace discora

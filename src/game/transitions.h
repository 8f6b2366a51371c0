#pragma once

#include "core/game_controls.h"
#include "core/game_state.h"
#include "core/game_window.h"

namespace discora {

// The steps that a new game, a loaded game and a composed position share.

// Drops whatever was pending: the computer's move or a suggestion with its search and its timed
// steps, the turn timer's job and its chosen square, the sound-in-progress flag and the last
// legality answer.
void EndPendingMove(GameState& g, GameControls& controls);

// Begins the game's history at the position on the board, with the side to move.
void StartHistory(GameState& g);

// The Game menu of a game in play: New, Load, Save, Suggest Move and Setup Board enabled, Setup
// Board unchecked.
void MenusForPlay(GameControls& controls);

// The level menu's check marks and the level figure, from g.Level.
void ShowLevel(const GameState& g, GameControls& controls);

// The level menu and the level display are there only in a game against the computer.
void ShowGameMode(const GameState& g, GameControls& controls);

}  // namespace discora

#pragma once

#include <cstdint>
#include <string>

#include "game/game_flow.h"

namespace discora {

// Game ▸ Load Game.
void LoadClick(GameFlow& flow);
// Game ▸ Save Game: refuses a board without counters, else asks where to save.
void SaveClick(GameFlow& flow);

// Loads (load non-zero) or saves a game through the file dialog, keeping a safety copy of the
// game in progress while a load is under way.
void GameFileDialog(GameFlow& flow, std::int16_t load);

// Load with the file already chosen (in the dialog, or by a second start of the game with a file):
// keeps the game in progress in the safety copy, reads the file, and brings the game back when
// the file cannot be played; then done.
void LoadChosenFile(GameFlow& flow, const std::string& path, FlowDone done = {});

// The saved game named on the command line, loaded in place of the first new-game dialog: Load's
// question about the player's settings, its messages and, when the file cannot be played, the
// new-game dialog; then done.
void LoadFileAtStartUp(GameFlow& flow, const std::string& path, FlowDone done = {});

// Writes the game in progress to the safety copy: -1 on success, 0 on failure.
std::int16_t WriteSafetyCopy(const GameState& g);

// Finishes every file command: brings the previous game back when a load failed (or starts a
// new game through the new-game dialog when it cannot), deletes the safety copy, then done.
void RestoreLastGame(GameFlow& flow, FlowDone done = {});

}  // namespace discora

#pragma once

#include <cstdint>
#include <string>

#include "core/game_controls.h"
#include "core/game_state.h"
#include "core/game_window.h"
#include "files/game_file.h"

namespace discora {

// Makes the saved game the game in progress and shows its board and `level` (the one it plays
// at, see LevelOfLoadedGame). With resume -1
// the game goes on from the file's position with its side to move, mode and computer's side:
// pending work is dropped, scores, menus, status line and side to move are brought up to date,
// and play resumes. With 0 the caller takes over after the board and the level have been shown.
// Returns -1.
std::int16_t LoadSavedGame(GameState& g, GameWindow& window, GameControls& controls,
                           const SavedGame& game, std::int16_t level, std::int16_t resume);

// Reads the game at path and loads it as LoadSavedGame does: -1 on success, 0 on failure. A
// failed read changes nothing and draws nothing. The safety copy comes back at the level of the
// game it was made of, Advanced and Master included.
std::int16_t ReadGameFile(GameState& g, GameWindow& window, GameControls& controls,
                          const std::string& path, std::int16_t resume);

}  // namespace discora

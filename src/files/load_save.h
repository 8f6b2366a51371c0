#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "core/game_controls.h"
#include "core/game_state.h"
#include "core/game_window.h"
#include "platform/services.h"

namespace discora {

// What the Load and Save commands act on besides the game: the file dialogs, a new game, and
// the setup board's OK action (false when it refused the board).
struct LoadSaveHost {
    GameState& g;
    GameWindow& window;
    GameControls& controls;
    Services& services;
    std::function<void()> resetGame;
    std::function<bool()> setupBoardOk;
};

// The automatic-save file, TempDir + "/current.sav"; empty without a temporary folder.
std::string AutoSavePath(const GameState& g);

// Game ▸ Load Game.
void LoadClick(LoadSaveHost& host);
// Game ▸ Save Game: refuses a board without counters, else asks where to save.
void SaveClick(LoadSaveHost& host);

// Loads (load non-zero) or saves a game through the file dialog, keeping a safety copy of the
// game in progress while a load is under way.
void GameFileDialog(LoadSaveHost& host, std::int16_t load);

// Finishes every file command: brings the previous game back when a load failed, then deletes
// the automatic-save file.
void RestoreLastGame(LoadSaveHost& host);

}  // namespace discora

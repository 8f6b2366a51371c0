#pragma once

#include <cstddef>
#include <string>

#include "core/game_state.h"
#include "files/game_file.h"

namespace discora {

// The options added to the game since the settings file took its form (Show Last Move, Show
// Legal Moves, the move list, the zoom, the levels Advanced and Master) live in a small file of
// their own beside it, so that the settings file keeps its bytes. The settings file holds
// Advanced and Master as Expert; here they are told apart, and so are the saved games written at
// them (by the fingerprint of the file's text: saved games hold them as Expert too).
inline constexpr const char* kViewOptionsFileName = "view.ini";

// How many saved games at Advanced or Master are remembered; the oldest is forgotten first.
inline constexpr std::size_t kMaxSavedGameLevels = 64;

// Reads the options; a missing or damaged file, or a line that is not understood (a zoom that
// is not one of the steps), leaves the defaults (all off, actual size). A level line makes
// Advanced or Master of an Expert read from the settings file before; any other level read there
// (the file changed by an earlier version) stands. Writes nothing.
void LoadViewOptions(GameState& g);
// Writes the file; false when it could not be written (no private folder, a full disc).
bool SaveViewOptions(const GameState& g);
std::string ViewOptionsText(const GameState& g);
void ReadViewOptionsText(GameState& g, const std::string& text);

// A game was written to a file at g.Level: at Advanced or Master it is remembered (and view.ini
// written), at another level an earlier game of the same text is forgotten.
void RememberSavedGameLevel(GameState& g, const SavedGame& game);
// The level a loaded game plays at: its file's level (1 when outside 1..4), or Advanced or
// Master for an Expert game that this installation saved at one of them.
std::int16_t LevelOfLoadedGame(const GameState& g, const SavedGame& game);

}  // namespace discora

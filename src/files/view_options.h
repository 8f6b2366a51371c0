#pragma once

#include <string>

#include "core/game_state.h"

namespace discora {

// The options added to the game since the settings file took its form (Show Last Move, Show
// Legal Moves, the move list, the zoom) live in a small file of their own beside it, so that the
// settings file keeps its bytes.
inline constexpr const char* kViewOptionsFileName = "view.ini";

// Reads the options; a missing or damaged file, or a line that is not understood (a zoom that
// is not one of the steps), leaves the defaults (all off, actual size). Writes nothing.
void LoadViewOptions(GameState& g);
// Writes the file; false when it could not be written (no private folder, a full disc).
bool SaveViewOptions(const GameState& g);
std::string ViewOptionsText(const GameState& g);
void ReadViewOptionsText(GameState& g, const std::string& text);

}  // namespace discora

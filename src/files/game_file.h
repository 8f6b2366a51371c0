#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/game_state.h"

namespace discora {

// What a saved game holds: the 64 squares and five numbers.
struct SavedGame {
    BoardArray Board;
    std::int16_t CurPlayer = 1;
    std::int16_t GameMode = 1;
    std::int16_t CompPlayer = 0;
    std::int16_t SuggestCount = 0;
    std::int16_t Level = 1;
};

SavedGame SavedGameOf(const GameState& g);

// The file text: two lines of 64 quoted cell codes, then the side to move, the game mode and the
// computer's side, then the suggestions used and the level. A highlighted square is stored as
// empty, so that the file reads back.
std::string GameFileText(const SavedGame& game);

// The saved game in a file's text, or nothing when the text ends before the 69th field, a cell
// is not exactly "B", "E" or "W", a side or the mode is not 0 or 1, or the suggestions used or
// the level do not fit a 16-bit integer. Fields are separated by commas or line ends in any mix;
// blanks and line ends in front of a field are skipped; quotation marks around a field are
// optional; a field that should be a number and is not counts as 0; fields after the 69th are
// ignored.
std::optional<SavedGame> ParseGameFile(std::string_view text);

// Writes the game to path: -1 on success, 0 on failure. A file in the private folder (the
// safety copy) is written through the held folder, as a new file of the player's alone; any
// other path is saved by ReplaceFile, which keeps links, owner and group. A failure leaves an
// earlier file at path as it was.
std::int16_t WriteGameFile(const GameState& g, const std::string& path);

// The saved game in the file at path, or nothing when it cannot be read or is not a saved game.
// A file in the held private folder is read through it and must be the player's own.
std::optional<SavedGame> ReadSavedGame(const std::string& path);

// The level a loaded game plays at: the file's level, or 1 when it is outside 1..4.
std::int16_t LevelAfterLoad(std::int16_t level);

// The safety copy in the private folder, TempDir + "/current.sav"; empty without a private
// folder.
std::string AutoSavePath(const GameState& g);

// Deletes the safety copy if there is one, through the held private folder.
void DeleteSafetyCopy(const GameState& g);

}  // namespace discora

#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/game_controls.h"
#include "core/game_state.h"
#include "core/game_window.h"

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

// Writes the game to path: -1 on success, 0 on failure. The file is replaced only once the new
// one is completely written, so a failure leaves an earlier file at path as it was.
std::int16_t WriteGameFile(const GameState& g, const std::string& path);

// Makes the saved game the game in progress, with the window and the turn as ReadGameFile
// describes. Returns -1.
std::int16_t LoadSavedGame(GameState& g, GameWindow& window, GameControls& controls,
                           const SavedGame& game, std::int16_t ResumePlay);

// Reads the game at path into g and redraws the board: -1 on success, 0 on failure. A failed
// read changes nothing and draws nothing. With ResumePlay -1 the game goes on from the file's
// position with its side to move, mode and computer's side: scores, menus, status line and side
// to move are brought up to date and the turn is handed on. With 0 the caller takes over after
// the board and the level have been shown.
std::int16_t ReadGameFile(GameState& g, GameWindow& window, GameControls& controls,
                          const std::string& path, std::int16_t ResumePlay);

}  // namespace discora

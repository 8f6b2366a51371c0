/*
 * Turns a game into text and back, and chooses by path how the text reaches the disk. Saving goes
 * from GameState through SavedGameOf and GameFileText to WriteGameFile; loading goes from
 * ReadSavedGame to ParseGameFile, which draws its fields from FieldReader and accepts a game only
 * as a whole. Both directions walk the board column by column with the rows innermost, so that
 * order is part of the format. The safety copy is written and deleted only through the held
 * private folder.
 */
#include "files/game_file.h"

#include <algorithm>

#include "files/decimal_text.h"
#include "files/private_folder.h"
#include "files/safe_file.h"

namespace discora {

namespace {

constexpr const char* kAutoSaveName = "current.sav";

// Only the first fields of a file count; no real game file comes near this size.
constexpr std::size_t kMaxGameFileBytes = 1 << 20;

// Takes the fields of a saved-game text one after another.
class FieldReader {
  public:
    // The reader and the fields it returns are views, so the text must outlive them.
    explicit FieldReader(std::string_view text) : text_(text) {}

    // The next field without its quotation marks and surrounding blanks, or nothing when the
    // text has ended.
    std::optional<std::string_view> Next() {
        // Commas are not skipped here, so "1,,2" has an empty field in the middle. Among the
        // numbers it counts as 0; among the cells it refuses the file.
        Skip(" \t\r\n");
        if (pos_ >= text_.size()) return std::nullopt;

        std::string_view field;
        if (text_[pos_] == '"') {
            // A quote that is never closed takes in the rest of the text, separators included, and
            // the next call finds the end.
            const std::size_t close = text_.find('"', pos_ + 1);
            const std::size_t end = close == std::string_view::npos ? text_.size() : close;
            field = text_.substr(pos_ + 1, end - pos_ - 1);
            pos_ = close == std::string_view::npos ? end : close + 1;
            // Anything between the closing quote and the separator is dropped.
            pos_ = std::min(text_.find_first_of(",\r\n", pos_), text_.size());
        } else {
            const std::size_t end = std::min(text_.find_first_of(",\r\n", pos_), text_.size());
            field = text_.substr(pos_, end - pos_);
            while (!field.empty() && (field.back() == ' ' || field.back() == '\t'))
                field.remove_suffix(1);
            pos_ = end;
        }
        // Only one comma is taken, and one at the very end of the text is not followed by an empty
        // field.
        if (pos_ < text_.size() && text_[pos_] == ',') ++pos_;
        return field;
    }

  private:
    void Skip(std::string_view chars) {
        while (pos_ < text_.size() && chars.find(text_[pos_]) != std::string_view::npos) ++pos_;
    }

    std::string_view text_;
    std::size_t pos_ = 0;
};

std::optional<Cell> SavedCell(std::string_view field) {
    if (field == "B") return Cell::Black;
    if (field == "W") return Cell::White;
    if (field == "E") return Cell::Empty;
    return std::nullopt;
}

// A number field: not a number counts as 0; nothing when it does not fit 16 bits.
std::optional<std::int16_t> NumberField(std::string_view field) {
    // "abc" gives 0, "1.5" gives 2, and "40000" gives nothing because it is a number but too
    // large.
    const auto rounded = RoundedDecimal(field);
    return rounded ? ToInt16(*rounded) : std::int16_t{0};
}

bool IsSide(std::int16_t value) {
    return value == 0 || value == 1;
}

}  // namespace

SavedGame SavedGameOf(const GameState& g) {
    SavedGame game;
    game.Board = g.Board;
    game.CurPlayer = g.CurPlayer;
    game.GameMode = g.GameMode;
    game.CompPlayer = g.CompPlayer;
    game.SuggestCount = g.SuggestCount;
    game.Level = FileLevel(g.Level);
    return game;
}

std::string GameFileText(const SavedGame& game) {
    std::string text;
    for (int col = 1; col <= kBoardSize; ++col) {
        for (int row = 1; row <= kBoardSize; ++row) {
            const Cell cell = game.Board(col, row);
            text += '"';
            text += CellCode(cell == Cell::Highlight ? Cell::Empty : cell);
            text += "\",";
        }
    }
    text += std::to_string(game.CurPlayer) + "," + std::to_string(game.GameMode) + "," +
            std::to_string(game.CompPlayer) + "\r\n";
    text += std::to_string(game.SuggestCount) + "," + std::to_string(game.Level) + "\r\n";
    return text;
}

std::optional<SavedGame> ParseGameFile(std::string_view text) {
    FieldReader fields(text);
    SavedGame game;
    for (int col = 1; col <= kBoardSize; ++col) {
        for (int row = 1; row <= kBoardSize; ++row) {
            const auto field = fields.Next();
            if (!field) return std::nullopt;
            const auto cell = SavedCell(*field);
            if (!cell) return std::nullopt;
            game.Board(col, row) = *cell;
        }
    }
    // This order must match the one GameFileText writes, since the fields carry no names.
    std::int16_t* const numbers[] = {&game.CurPlayer, &game.GameMode, &game.CompPlayer,
                                     &game.SuggestCount, &game.Level};
    for (std::int16_t* number : numbers) {
        const auto field = fields.Next();
        if (!field) return std::nullopt;
        const auto value = NumberField(*field);
        if (!value) return std::nullopt;
        *number = *value;
    }
    // The check sees rounded values, so a mode of "0.4" passes as 0 and "2" is refused. The level
    // is not checked here; LevelAfterLoad brings it into range.
    if (!IsSide(game.CurPlayer) || !IsSide(game.GameMode) || !IsSide(game.CompPlayer))
        return std::nullopt;
    return game;
}

std::int16_t WriteGameFile(const GameState& g, const std::string& path) {
    const std::string text = GameFileText(SavedGameOf(g));
    // Without a TempDir, AutoSavePath is empty and would equal an empty path, hence the first
    // test. If the folder is not held, the write fails and does not fall through to ReplaceFile.
    if (!g.TempDir.empty() && path == AutoSavePath(g)) {
        const PrivateFolder* folder = HeldPrivateFolder(g.TempDir);
        return folder && folder->Write(kAutoSaveName, text) ? kTrue : kFalse;
    }
    // Other names inside a held folder go through that folder too.
    if (const auto held = FileInHeldFolder(path))
        return held->folder->Write(held->name, text) ? kTrue : kFalse;
    return ReplaceFile(path, text) ? kTrue : kFalse;
}

std::optional<SavedGame> ReadSavedGame(const std::string& path) {
    // The same lookup as in WriteGameFile, so a file written through the held folder is also read
    // through it; links are followed only for paths elsewhere.
    const auto held = FileInHeldFolder(path);
    const auto text = held ? held->folder->Read(held->name, kMaxGameFileBytes)
                           : ReadSmallFile(path, Symlinks::Follow, kMaxGameFileBytes);
    if (!text) return std::nullopt;
    return ParseGameFile(*text);
}

std::int16_t LevelAfterLoad(std::int16_t level) {
    return level < 1 || level > 4 ? std::int16_t{1} : level;
}

std::string AutoSavePath(const GameState& g) {
    // An empty TempDir must not reach the joining, which would give a file in the root folder.
    return g.TempDir.empty() ? std::string() : g.TempDir + "/" + kAutoSaveName;
}

void DeleteSafetyCopy(const GameState& g) {
    if (const PrivateFolder* folder = HeldPrivateFolder(g.TempDir)) folder->Remove(kAutoSaveName);
}

}  // namespace discora

#pragma once

#include <cstdint>
#include <optional>

namespace discora {

// One square of the board. The one-letter codes are what files and messages use.
enum class Cell : std::uint8_t {
    Empty,      // "E"
    Black,      // "B"
    White,      // "W"
    Highlight,  // "H": an empty square shown as the computer's choice or a suggestion
};

constexpr char CellCode(Cell c) {
    switch (c) {
        case Cell::Black:
            return 'B';
        case Cell::White:
            return 'W';
        case Cell::Highlight:
            return 'H';
        case Cell::Empty:
            break;
    }
    return 'E';
}

// Exact, case-sensitive: only "B", "W", "E" and "H" are cell codes.
constexpr std::optional<Cell> CellFromCode(char code) {
    switch (code) {
        case 'B':
            return Cell::Black;
        case 'W':
            return Cell::White;
        case 'E':
            return Cell::Empty;
        case 'H':
            return Cell::Highlight;
        default:
            return std::nullopt;
    }
}

// Side 0 is black, any other value white.
constexpr Cell OwnCell(int side) {
    return side == 0 ? Cell::Black : Cell::White;
}
constexpr Cell OpponentCell(int side) {
    return side == 0 ? Cell::White : Cell::Black;
}

}  // namespace discora

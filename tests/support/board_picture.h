#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "core/board.h"

namespace discora::test {

// Builds a board from a picture of eight rows, top row first. B and W are counters, H a
// highlighted square, E or . an empty square; blanks and line breaks are ignored.
inline BoardArray BoardFromPicture(std::string_view picture) {
    BoardArray board;
    int n = 0;
    for (char ch : picture) {
        if (ch == ' ' || ch == '\n') continue;
        const auto cell = CellFromCode(ch == '.' ? 'E' : ch);
        if (!cell || n >= 64) throw std::invalid_argument("bad board picture");
        board(n % 8 + 1, n / 8 + 1) = *cell;
        ++n;
    }
    if (n != 64) throw std::invalid_argument("board picture needs 64 squares");
    return board;
}

// The opening: the side that moves first (0 black, 1 white) holds (4,4) and (5,5).
inline BoardArray StartBoard(int firstSide = 0) {
    const Cell first = firstSide == 0 ? Cell::Black : Cell::White;
    const Cell second = firstSide == 0 ? Cell::White : Cell::Black;
    BoardArray b;
    b(4, 4) = first;
    b(5, 5) = first;
    b(5, 4) = second;
    b(4, 5) = second;
    return b;
}

// A game other than the opening: two corners taken round the swapped centre. The game a test
// saves and loads in place of the one in progress.
inline constexpr const char* kOtherGameBoard =
    "B.......\n"
    "........\n"
    "........\n"
    "...WB...\n"
    "...BW...\n"
    "........\n"
    "........\n"
    ".......W\n";

// The reverse, one line per row, empty squares as '.'.
inline std::string PictureOf(const BoardArray& board) {
    std::string out;
    for (int row = 1; row <= 8; ++row) {
        for (int col = 1; col <= 8; ++col) {
            const char code = CellCode(board(col, row));
            out += code == 'E' ? '.' : code;
        }
        out += '\n';
    }
    return out;
}

}  // namespace discora::test

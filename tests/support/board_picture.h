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

/*
 * Converts between bitboards and the text form of a position that the commands take and print.
 * ParsePosition checks the length before anything else, so the fixed indexes after it stay in
 * range, and stops at the first bad character with a message that names it. BoardText writes the
 * 64 cells in the same order but no side to move, so its output needs a space and B or W added
 * before it can be parsed again.
 */
#include "position_text.h"

#include "core/cell.h"
#include "usage_error.h"

namespace discora::lab {

namespace {

constexpr std::size_t kCells = 64;

// Characters outside printable ASCII are shown by number, a newline as "byte 10". The cast keeps
// bytes from 128 up from printing as negative numbers where char is signed.
std::string Quoted(char ch) {
    if (ch >= 0x20 && ch < 0x7F) return std::string("'") + ch + "'";
    return "byte " + std::to_string(static_cast<unsigned char>(ch));
}

}  // namespace

SidedPosition ParsePosition(std::string_view text) {
    if (text.size() != kCells + 2) {
        throw UsageError(
            "position needs 64 cell codes, a space and the side to move (B or W); got " +
            std::to_string(text.size()) + " characters");
    }
    SidedPosition out;
    for (std::size_t n = 0; n < kCells; ++n) {
        // Squares count from 1: n = 19 is column 4, row 3.
        const int col = static_cast<int>(n % 8) + 1;
        const int row = static_cast<int>(n / 8) + 1;
        const char code = text[n] == '.' ? 'E' : text[n];
        const auto cell = CellFromCode(code);
        if (!cell) {
            throw UsageError("position has unknown cell code " + Quoted(text[n]) + " at square " +
                             std::to_string(col) + "," + std::to_string(row) +
                             " (use B, W, E, . or H)");
        }
        // An empty cell sets no bit, and each square is read once, so the three boards filled here
        // never overlap.
        const bits::Bitboard b = bits::BitAt(col, row);
        if (*cell == Cell::Black) out.board.black |= b;
        if (*cell == Cell::White) out.board.white |= b;
        if (*cell == Cell::Highlight) out.board.highlight |= b;
    }
    if (text[kCells] != ' ') {
        throw UsageError("position needs a space after the 64 cell codes, got " +
                         Quoted(text[kCells]));
    }
    const char side = text[kCells + 1];
    if (side != 'B' && side != 'W') {
        throw UsageError("side to move must be B or W, got " + Quoted(side));
    }
    out.side = side == 'B' ? 0 : 1;
    return out;
}

std::string BoardText(const bits::Position& p) {
    std::string out;
    out.reserve(kCells);
    for (int row = 1; row <= 8; ++row)
        for (int col = 1; col <= 8; ++col) out += CellCode(bits::CellAt(p, col, row));
    return out;
}

SidedPosition StartPosition() {
    SidedPosition start;
    start.board.black = bits::BitAt(4, 4) | bits::BitAt(5, 5);
    start.board.white = bits::BitAt(5, 4) | bits::BitAt(4, 5);
    start.side = 0;
    return start;
}

}  // namespace discora::lab

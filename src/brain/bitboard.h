#pragma once

#include <bit>
#include <cstdint>

#include "core/board.h"

namespace discora::bits {

// A set of squares, one bit each. Bit (column - 1) * 8 + (row - 1): the bits run column by
// column, each column from row 1 to row 8, so taking the lowest bit first visits the squares in
// the order the search scans them.
using Bitboard = std::uint64_t;

constexpr int SquareOf(int col, int row) {
    return (col - 1) * 8 + (row - 1);
}
constexpr int ColumnOf(int square) {
    return square / 8 + 1;
}
constexpr int RowOf(int square) {
    return square % 8 + 1;
}
constexpr Bitboard Bit(int square) {
    return Bitboard{1} << square;
}
constexpr Bitboard BitAt(int col, int row) {
    return Bit(SquareOf(col, row));
}

constexpr Bitboard kColumn1 = 0x00000000000000FFULL;
constexpr Bitboard kColumn8 = 0xFF00000000000000ULL;
constexpr Bitboard kRow1 = 0x0101010101010101ULL;
constexpr Bitboard kRow8 = 0x8080808080808080ULL;
constexpr Bitboard kOuterRing = kColumn1 | kColumn8 | kRow1 | kRow8;
constexpr Bitboard kCorners = BitAt(1, 1) | BitAt(1, 8) | BitAt(8, 1) | BitAt(8, 8);

// The board as three sets: black and white counters and highlighted squares. Every other
// square is empty.
struct Position {
    Bitboard black = 0;
    Bitboard white = 0;
    Bitboard highlight = 0;

    Bitboard Empty() const { return ~(black | white | highlight); }
    friend bool operator==(const Position&, const Position&) = default;
};

inline Position PositionOf(const BoardArray& board) {
    Position p;
    for (int col = 1; col <= kBoardSize; ++col) {
        for (int row = 1; row <= kBoardSize; ++row) {
            const Bitboard b = BitAt(col, row);
            switch (board(col, row)) {
                case Cell::Black:
                    p.black |= b;
                    break;
                case Cell::White:
                    p.white |= b;
                    break;
                case Cell::Highlight:
                    p.highlight |= b;
                    break;
                case Cell::Empty:
                    break;
            }
        }
    }
    return p;
}

inline Cell CellAt(const Position& p, int col, int row) {
    const Bitboard b = BitAt(col, row);
    if (p.black & b) return Cell::Black;
    if (p.white & b) return Cell::White;
    if (p.highlight & b) return Cell::Highlight;
    return Cell::Empty;
}

inline BoardArray BoardOf(const Position& p) {
    BoardArray board;
    for (int col = 1; col <= kBoardSize; ++col)
        for (int row = 1; row <= kBoardSize; ++row) board(col, row) = CellAt(p, col, row);
    return board;
}

// Moves every square one step in direction (dc, dr); squares stepping off the board vanish.
// A column step is eight bits and falls off the ends of the word by itself; a row step has to
// drop what wrapped into the neighbouring column.
template <int dc, int dr>
constexpr Bitboard Shift(Bitboard b) {
    constexpr int delta = dc * 8 + dr;
    if constexpr (delta > 0) {
        b <<= delta;
    } else {
        b >>= -delta;
    }
    if constexpr (dr > 0) b &= ~kRow1;
    if constexpr (dr < 0) b &= ~kRow8;
    return b;
}

// The functions where counting squares costs most are built twice on x86-64 Linux with GCC:
// once for processors with a population count instruction, once for the plain instruction set
// the package is built for; the loader picks the one the processor can run.
#if defined(__x86_64__) && defined(__linux__) && defined(__GNUC__) && !defined(__clang__)
#define DISCORA_COUNTS_SQUARES __attribute__((target_clones("popcnt", "default")))
#else
#define DISCORA_COUNTS_SQUARES
#endif

inline int LowestSquare(Bitboard b) {
    return std::countr_zero(b);
}
inline int HighestSquare(Bitboard b) {
    return 63 - std::countl_zero(b);
}
inline int Count(Bitboard b) {
    return std::popcount(b);
}

}  // namespace discora::bits

#pragma once

#include <array>

#include "core/cell.h"

namespace discora {

constexpr int kBoardSize = 8;

// The board is indexed (column, row), both 1..8: column 1 is the left edge, row 1 the top.
// Index 0 of either dimension exists but is never used.
class BoardArray {
  public:
    BoardArray() { cells_.fill(Cell::Empty); }

    Cell& operator()(int col, int row) { return cells_[col * 9 + row]; }
    Cell operator()(int col, int row) const { return cells_[col * 9 + row]; }

    void Fill(Cell c) {
        for (int col = 1; col <= kBoardSize; ++col)
            for (int row = 1; row <= kBoardSize; ++row) (*this)(col, row) = c;
    }

    // Compares the used squares only.
    bool SameSquares(const BoardArray& other) const {
        for (int col = 1; col <= kBoardSize; ++col)
            for (int row = 1; row <= kBoardSize; ++row)
                if ((*this)(col, row) != other(col, row)) return false;
        return true;
    }

  private:
    std::array<Cell, 81> cells_;
};

constexpr bool OnBoard(int col, int row) {
    return col >= 1 && col <= kBoardSize && row >= 1 && row <= kBoardSize;
}

// The game window's squares are numbered 1..64 row by row from the top left.
constexpr int SquareIndex(int col, int row) {
    return col + (row - 1) * 8;
}
constexpr int IndexColumn(int index) {
    return (index - 1) % 8 + 1;
}
constexpr int IndexRow(int index) {
    return (index - 1) / 8 + 1;
}

// One square of the board, (column, row) as the board indexes it.
struct Square {
    int col = 0;
    int row = 0;
    bool operator==(const Square&) const = default;
};

// The eight directions as (column step, row step), in the order every line scan uses:
// right, left, down, up, down-right, up-left, up-right, down-left.
struct Direction {
    int dc;
    int dr;
};
constexpr std::array<Direction, 8> kDirections{
    {{+1, 0}, {-1, 0}, {0, +1}, {0, -1}, {+1, +1}, {-1, -1}, {+1, -1}, {-1, +1}}};

}  // namespace discora

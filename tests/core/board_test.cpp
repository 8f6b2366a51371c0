/*
 * Checks that squares are numbered 1 to 64 along the rows, and that counters at index 0 of the
 * board array have no effect on legality, captures or weighted counts. The second check makes the
 * same calls on two boards that differ only at index 0 and expects equal results.
 */
#include "core/board.h"

#include <gtest/gtest.h>

#include "core/game_state.h"
#include "core/rules.h"
#include "support/board_picture.h"

namespace discora {
namespace {

TEST(SquareIndex, CornersAndRowStarts) {
    struct Case {
        int index, col, row;
    };
    // A row is numbered in full before the next one starts: column 3, row 4 is 3 * 8 + 3 = 27.
    for (const Case& c : {Case{1, 1, 1}, Case{8, 8, 1}, Case{9, 1, 2}, Case{27, 3, 4},
                          Case{57, 1, 8}, Case{64, 8, 8}}) {
        EXPECT_EQ(IndexColumn(c.index), c.col) << c.index;
        EXPECT_EQ(IndexRow(c.index), c.row) << c.index;
        EXPECT_EQ(SquareIndex(c.col, c.row), c.index) << c.index;
    }
    for (int index = 1; index <= 64; ++index)
        EXPECT_EQ(SquareIndex(IndexColumn(index), IndexRow(index)), index);
}

// Row 0 and column 0 exist in the array but take no part in the game.
TEST(BoardArray, UnusedRowAndColumnZeroChangeNothing) {
    const auto picture =
        "W.......\n"
        "........\n"
        "B.......\n"
        "...BW...\n"
        "...WB...\n"
        "........\n"
        "........\n"
        "W......B\n";
    GameState clean;
    clean.Board = test::BoardFromPicture(picture);
    GameState dirty = clean;
    // Both colours are used, so a line running off the board could meet a black or a white counter
    // there. (0, 0) is written twice and ends up white.
    for (int i = 0; i <= 8; ++i) {
        dirty.Board(0, i) = Cell::Black;
        dirty.Board(i, 0) = Cell::White;
    }
    for (int side = 0; side <= 1; ++side) {
        for (int col = 1; col <= 8; ++col) {
            for (int row = 1; row <= 8; ++row) {
                ASSERT_EQ(IsLegalMove(clean.Board, side, col, row),
                          IsLegalMove(dirty.Board, side, col, row));
            }
        }
    }
    // A capture toward the top-left corner walks along row 1 and column 1, next to index 0.
    clean.Board(1, 2) = Cell::Black;
    dirty.Board(1, 2) = Cell::Black;
    CaptureCounters(clean.Board, 0, 1, 2);
    CaptureCounters(dirty.Board, 0, 1, 2);
    // The arrays still differ at index 0 here, so this holds only if SameSquares compares the
    // playing squares alone.
    EXPECT_TRUE(clean.Board.SameSquares(dirty.Board));
    for (int level = 1; level <= 4; ++level) {
        int w1, b1, w2, b2;
        WeightedCounts(clean.Board, level, w1, b1);
        WeightedCounts(dirty.Board, level, w2, b2);
        EXPECT_EQ(w1, w2);
        EXPECT_EQ(b1, b2);
    }
}

}  // namespace
}  // namespace discora

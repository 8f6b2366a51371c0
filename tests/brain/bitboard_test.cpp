/*
 * Checks the bitboard move generation, captures, weighted counts and perft against the same
 * results worked out square by square with the array board's rules, and against fixed boards and
 * known counts. A board is turned into a bits::Position, worked on as masks and turned back, and
 * captures are compared as pictures so that a failure shows both boards. Side 0 is black and side
 * 1 is white, the opponent is 1 - side, and columns and rows run from 1 to 8. The perft tests also
 * fix how passes and finished games are counted.
 */
#include "brain/bitboard.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "brain/moves.h"
#include "brain/perft.h"
#include "brain/weighted_count.h"
#include "random_positions.h"
#include "support/board_picture.h"

namespace discora {
namespace {

using bits::Bitboard;
using test::BoardFromPicture;
using test::PictureOf;

// Side 0 reads as black and any other value as white. Opp below is the exact mirror, so a loop
// over {0, 1} tests both colours with the same code.
Bitboard Own(const bits::Position& p, int side) {
    return side == 0 ? p.black : p.white;
}
Bitboard Opp(const bits::Position& p, int side) {
    return side == 0 ? p.white : p.black;
}

// The board after side plays (col, row) with the bitboard captures.
BoardArray PlayedWithBits(const BoardArray& board, int side, int col, int row) {
    bits::Position p = bits::PositionOf(board);
    const int square = bits::SquareOf(col, row);
    // The flips are worked out before either mask changes, because they depend on the position as
    // it stood before the move.
    const Bitboard flips = bits::Flips(Own(p, side), Opp(p, side), p.highlight, square);
    // These are references into p, so the two updates below change the very position that BoardOf
    // reads.
    Bitboard& own = side == 0 ? p.black : p.white;
    Bitboard& opp = side == 0 ? p.white : p.black;
    // The flipped counters join one mask and leave the other, so no captured square belongs to
    // both sides. The highlight mask is not touched.
    own |= bits::Bit(square) | flips;
    opp &= ~flips;
    return bits::BoardOf(p);
}

// The same with the array board's rules.
BoardArray PlayedWithRules(const BoardArray& board, int side, int col, int row) {
    // The board is copied into a local state, so the caller's board stays as it was and can still
    // be printed when a comparison fails.
    GameState g;
    g.Board = board;
    g.Board(col, row) = OwnCell(side);
    CaptureCounters(g.Board, side, col, row);
    return g.Board;
}

TEST(Bitboards, MovesAndCapturesAgreeWithTheRulesOnRandomPositions) {
    for (const auto& [board, unused] : test::RandomPositions(77, 1500)) {
        const bits::Position p = bits::PositionOf(board);
        // The round trip comes first: if the conversion lost a square, the checks below would
        // compare two different boards.
        ASSERT_TRUE(bits::BoardOf(p).SameSquares(board));
        for (int side : {0, 1}) {
            // One mask holds the moves of a side. Reading it at all 64 squares catches moves that
            // are missing as well as moves that should not be there.
            const Bitboard moves = bits::LegalMoves(Own(p, side), Opp(p, side), p.highlight);
            for (int col = 1; col <= 8; ++col) {
                for (int row = 1; row <= 8; ++row) {
                    const bool legal = IsLegalMove(board, side, col, row);
                    ASSERT_EQ((moves & bits::BitAt(col, row)) != 0, legal)
                        << "side " << side << " at " << col << "," << row << "\n"
                        << PictureOf(board);
                    // Captures are compared only after legal moves.
                    if (!legal) continue;
                    ASSERT_EQ(PictureOf(PlayedWithBits(board, side, col, row)),
                              PictureOf(PlayedWithRules(board, side, col, row)))
                        << "side " << side << " at " << col << "," << row << "\n"
                        << PictureOf(board);
                }
            }
        }
    }
}

// In a line, a highlighted square is passed over and left as it is. In the first case black plays
// column 1 of .WHB....: the white counter in column 2 turns, the highlight in column 3 stays and
// the black counter in column 4 closes the line, giving BBHB....
TEST(Bitboards, HighlightedSquaresInLines) {
    struct Case {
        const char* what;
        const char* row1;  // the top row; the rest of the board is empty
        int side, col;     // the move on row 1
        const char* after;
    };
    const Case cases[] = {
        {"passed over and kept", ".WHB....", 0, 1, "BBHB...."},
        {"several passed over", ".WHWHB..", 0, 1, "BBHBHB.."},
        {"capture stops at the first own counter", ".WHBW.B.", 0, 1, "BBHBW.B."},
        {"white closes through a highlight", ".WHB....", 1, 5, ".WHWW..."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Row 1 gives 8 squares and these dots the other 56, which makes the 64 of a whole board.
        const std::string sevenEmptyRows = std::string(56, '.');
        const BoardArray board = BoardFromPicture(std::string(c.row1) + sevenEmptyRows);
        ASSERT_TRUE(IsLegalMove(board, c.side, c.col, 1));
        EXPECT_EQ(PictureOf(PlayedWithBits(board, c.side, c.col, 1)),
                  PictureOf(BoardFromPicture(std::string(c.after) + sevenEmptyRows)));
    }
    // A highlight next to the square closes nothing, and neither does one before an empty square.
    for (const char* row1 : {".HWB....", ".WHE.B.."}) {
        // In .HWB.... the neighbour of (1, 1) is the highlight, so no line starts although white
        // and black follow. In .WHE.B.. the line reaches the empty column 4 before the black
        // counter in column 6.
        const bits::Position p = bits::PositionOf(BoardFromPicture(row1 + std::string(56, '.')));
        EXPECT_FALSE(bits::LegalMoves(p.black, p.white, p.highlight) & bits::BitAt(1, 1)) << row1;
    }
}

TEST(Bitboards, WeightedCountAgreesWithTheRulesAtEveryLevel) {
    for (const auto& [board, unused] : test::RandomPositions(5, 1500)) {
        const bits::Position p = bits::PositionOf(board);
        const Bitboard empty = p.Empty();
        for (int level = 1; level <= 4; ++level) {
            // The rules' version fills both totals in one call, white before black, while the
            // bitboard version is asked once for each colour.
            int white = 0, black = 0;
            WeightedCounts(board, level, white, black);
            ASSERT_EQ(bits::WeightedCount(p.white, empty, level), white)
                << "level " << level << "\n"
                << PictureOf(board);
            ASSERT_EQ(bits::WeightedCount(p.black, empty, level), black)
                << "level " << level << "\n"
                << PictureOf(board);
        }
    }
}

TEST(Perft, FromTheStartMatchesThePublishedCounts) {
    const bits::Position start = bits::PositionOf(test::StartBoard());
    // The index is the depth: entry 0 is the start position itself, entry 1 black's four first
    // moves. A deeper loop needs more entries here.
    const std::uint64_t published[] = {1, 4, 12, 56, 244, 1396, 8200, 55092, 390216, 3005288};
    for (int depth = 0; depth <= 9; ++depth)
        EXPECT_EQ(bits::Perft(start, 0, depth), published[depth]) << "depth " << depth;
}

// Stops at the first legal move, since PlainPerft needs to know only whether there is one, to tell
// a pass from a finished game.
bool HasMove(const BoardArray& board, int side) {
    for (int col = 1; col <= 8; ++col)
        for (int row = 1; row <= 8; ++row)
            if (IsLegalMove(board, side, col, row)) return true;
    return false;
}

// Counted square by square with the array board's rules.
std::uint64_t PlainPerft(const BoardArray& board, int side, int depth) {
    // Depth is tested before the moves, so a line that reaches depth 0 counts as one even if the
    // game is over there.
    if (depth == 0) return 1;
    // A pass uses up one ply. It is taken only when the other side can move, so two passes never
    // follow each other; when neither side can move, the line ended too early and adds nothing.
    if (!HasMove(board, side))
        return HasMove(board, 1 - side) ? PlainPerft(board, 1 - side, depth - 1) : 0;
    std::uint64_t total = 0;
    for (int col = 1; col <= 8; ++col)
        for (int row = 1; row <= 8; ++row)
            if (IsLegalMove(board, side, col, row))
                total += PlainPerft(PlayedWithRules(board, side, col, row), 1 - side, depth - 1);
    return total;
}

// Late positions, where passes and finished games occur, and highlighted squares.
TEST(Perft, CountsPassesAndStopsAtTheEndOfTheGame) {
    int checked = 0;
    for (const auto& [board, side] : test::RandomPositions(31, 400)) {
        const bits::Position p = bits::PositionOf(board);
        if (bits::Count(p.Empty()) > 14) continue;  // keep the plain count quick
        ++checked;
        for (int depth = 1; depth <= 4; ++depth)
            ASSERT_EQ(bits::Perft(p, side, depth), PlainPerft(board, side, depth))
                << "depth " << depth << " side " << side << "\n"
                << PictureOf(board);
    }
    // Guards against a test that passes because nearly every position was skipped as too empty.
    EXPECT_GT(checked, 50);
}

TEST(Perft, PassIsOnePly) {
    // White cannot move, black can: the pass is the first ply and black's moves the second.
    const BoardArray board = BoardFromPicture(
        "BW......\n"
        "........\n"
        "........\n"
        "........\n"
        "........\n"
        "........\n"
        "........\n"
        "........\n");
    const bits::Position p = bits::PositionOf(board);
    EXPECT_EQ(bits::Perft(p, 1, 1), 1u);
    EXPECT_EQ(bits::Perft(p, 1, 2), 1u);  // black takes (3, 1)
    EXPECT_EQ(bits::Perft(p, 1, 3), 0u);  // and then white has no counter left: the game is over
    // With black to move there is no pass, so the same capture at (3, 1) is counted one ply
    // sooner.
    EXPECT_EQ(bits::Perft(p, 0, 1), 1u);
}

}  // namespace
}  // namespace discora

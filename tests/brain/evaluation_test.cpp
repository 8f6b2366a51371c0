/*
 * Tests the pattern evaluation and the text form of its weights. The score must be the same for
 * all eight turns and mirrors of a board, the index of each placement must equal a plain base-3
 * reading of its squares, and the shapes' tables must fill a stage's values end to end. Encoded
 * weights must decode to the same numbers, and damaged text to an empty list.
 */
#include "brain/evaluation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>

#include "brain/patterns.h"
#include "brain/weight_text.h"
#include "engine_reference.h"
#include "random_positions.h"

namespace discora {
namespace {

using namespace bits;

// The board turned or mirrored by one of its eight symmetries.
BoardArray Transformed(const BoardArray& board, int symmetry) {
    BoardArray out;
    for (int col = 1; col <= 8; ++col) {
        for (int row = 1; row <= 8; ++row) {
            int c = col;
            int r = row;
            // Bit 1 mirrors the columns, bit 2 the rows, and bit 4 then swaps the two. With
            // symmetry 5, (2, 3) becomes (7, 3) and then (3, 7). Different squares land on
            // different squares, so the whole of out is filled.
            if (symmetry & 1) c = 9 - c;
            if (symmetry & 2) r = 9 - r;
            if (symmetry & 4) std::swap(c, r);
            out(c, r) = board(col, row);
        }
    }
    return out;
}

TEST(PatternEvaluation, TheShippedTableIsReadAndSeesEveryTurnOfTheBoardAlike) {
    ASSERT_NE(FittedTable(), nullptr);
    for (const test::SidedBoard& p : test::RandomPositions(27, 300)) {
        const Sides s = test::SidesOf(p.board, p.side);
        const int score = Evaluate(s.own, s.opp, PositionOf(p.board).highlight);
        for (int symmetry = 1; symmetry < 8; ++symmetry) {
            const BoardArray turned = Transformed(p.board, symmetry);
            const Sides t = test::SidesOf(turned, p.side);
            ASSERT_EQ(Evaluate(t.own, t.opp, PositionOf(turned).highlight), score)
                << test::PictureOf(p.board) << "symmetry " << symmetry;
        }
    }
}

// Each placement's index read square by square, first square most significant.
TEST(PatternEvaluation, IndicesAgreeWithAPlainReadingOfTheSquares) {
    const auto& placements = PatternInstances();
    for (const test::SidedBoard& p : test::RandomPositions(5, 300)) {
        const Sides s = test::SidesOf(p.board, p.side);
        std::array<int, kPatternInstances> indices;
        PatternIndices(s.own, s.opp, indices);
        for (int i = 0; i < kPatternInstances; ++i) {
            int plain = 0;
            for (int k = 0; k < placements[i].size; ++k) {
                const Bitboard b = Bit(placements[i].squares[k]);
                // Own counters are digit 1, the opponent's 2, and empty or highlighted squares 0.
                // Own, empty, opponent reads as (1 * 3 + 0) * 3 + 2 = 11.
                plain = plain * 3 + ((s.own & b) ? 1 : (s.opp & b) ? 2 : 0);
            }
            ASSERT_EQ(indices[i], plain) << "placement " << i;
        }
    }
}

TEST(PatternEvaluation, PlacementsCoverTheShapesTablesExactly) {
    int values = 0;
    for (const PatternShape& shape : PatternShapes()) {
        // Each table must start where the sizes before it add up to, which leaves no gap and no
        // overlap.
        EXPECT_EQ(shape.tableOffset, values) << shape.name;
        values += shape.tableSize;
    }
    EXPECT_EQ(values, kStageValues);
    std::vector<Bitboard> seen;
    for (const PatternInstance& p : PatternInstances()) {
        Bitboard squares = 0;
        for (int k = 0; k < p.size; ++k) squares |= Bit(p.squares[k]);
        // A square listed twice in one placement would set fewer bits than its size.
        EXPECT_EQ(Count(squares), p.size);
        // Placements are compared as sets of squares, so the same squares in another order also
        // count as placed twice.
        EXPECT_EQ(std::count(seen.begin(), seen.end(), squares), 0) << "placed twice";
        seen.push_back(squares);
    }
}

TEST(WeightText, RoundTripsAndRejectsDamage) {
    const std::vector<std::vector<std::int16_t>> cases = {
        {},
        {0},
        {0, 0, 0, 5, -5, 0},
        {32767, -32768, 1, -1, 31, -32, 1000},
        std::vector<std::int16_t>(100000, 0),
    };
    for (const auto& values : cases) {
        const std::string text = EncodeWeights(values);
        // Without quotes and backslashes the text can stand in an ordinary string literal as it
        // is.
        EXPECT_EQ(text.find_first_of("\"\\"), std::string::npos);
        EXPECT_EQ(DecodeWeights(text), values) << text;
    }
    // Cut inside the last number, which takes two characters.
    const std::string good = EncodeWeights({-7, 0, 0, 300});
    // Rejection shows as an empty list, which is also what the text of an empty list decodes to.
    EXPECT_TRUE(DecodeWeights(good.substr(0, good.size() - 1)).empty());
    EXPECT_TRUE(DecodeWeights(good + "\"").empty());
}

}  // namespace
}  // namespace discora

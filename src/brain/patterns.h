#pragma once

#include <array>
#include <cstdint>

#include "brain/bitboard.h"

// The shapes the fitted evaluation reads: lines and blocks of squares whose contents, as a whole,
// index a table of learned values. Each shape is laid on the board in every orientation the
// board's eight symmetries give it, and all its orientations share one table.
namespace discora::bits {

struct PatternShape {
    const char* name;
    int size;         // squares, at most kMaxPatternSquares
    int tableSize;    // 3^size
    int tableOffset;  // where its table starts within one stage's values
};

constexpr int kMaxPatternSquares = 10;
constexpr int kPatternShapes = 11;
// Every placement of every shape on the board.
constexpr int kPatternInstances = 46;
// One stage's values: the tables of all shapes, one after the other.
constexpr int kStageValues = 167265;

// The game is read in stages of a few empty squares each; every stage has its own values.
constexpr int kEmptiesPerStage = 6;
constexpr int kStages = 10;
constexpr int StageOf(int empties) {
    const int stage = (empties > 0 ? empties - 1 : 0) / kEmptiesPerStage;
    return stage < kStages ? stage : kStages - 1;
}

// The fitted values of one stage: a constant, one for each move of mobility (own moves less the
// other side's), then the shapes' tables; all in hundredths of a counter of final difference.
constexpr int kStageStride = 2 + kStageValues;
constexpr int kWeightCount = kStages * kStageStride;

const std::array<PatternShape, kPatternShapes>& PatternShapes();

// One placement: the shape it shows and its squares, in the order of the shape's first square
// to its last.
struct PatternInstance {
    int shape;
    int size;
    std::array<std::int8_t, kMaxPatternSquares> squares;
};
const std::array<PatternInstance, kPatternInstances>& PatternInstances();

// The index of every placement into its shape's table, for the side owning `own`: each square
// counts 0 when empty (or highlighted), 1 for an own counter, 2 for the other side's, the first
// square of the shape being the most significant digit in base 3.
void PatternIndices(Bitboard own, Bitboard opp, std::array<int, kPatternInstances>& indices);

// Indices of the shape that describe the same contents: the same squares read in another order
// by a symmetry that lays the shape onto itself. A shape's table must give them one value.
// Returns how many were written (the index itself is always the first).
int EquivalentIndices(int shape, int index, std::array<int, 2>& out);

}  // namespace discora::bits

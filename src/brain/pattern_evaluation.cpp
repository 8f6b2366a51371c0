/*
 * Scores a position by adding up fitted values: a constant, a mobility term and one table entry
 * per pattern placement, all taken from the stage that the number of empty squares selects. The
 * table is decoded once, on first use, and without a usable one Evaluate falls back to the
 * hand-made evaluation.
 */
#include <algorithm>
#include <vector>

#include "brain/evaluation.h"
#include "brain/moves.h"
#include "brain/pattern_weights.h"
#include "brain/patterns.h"
#include "brain/weight_text.h"

namespace discora::bits {

const std::int16_t* FittedTable() {
    static const std::vector<std::int16_t> table = [] {
        std::vector<std::int16_t> values = DecodeWeights(PatternWeightsText());
        // A wrong number of values would shift every offset, so such a table is dropped whole and
        // the caller gets null.
        if (values.size() != static_cast<std::size_t>(kWeightCount)) values.clear();
        return values;
    }();
    return table.empty() ? nullptr : table.data();
}

DISCORA_COUNTS_SQUARES
int EvaluateWithTable(const std::int16_t* table, Bitboard own, Bitboard opp, Bitboard highlight) {
    const int empties = Count(~(own | opp | highlight));
    // With 33 empties the stage is 32 / 6 = 5, which starts at value 5 * 167267 = 836335.
    const std::int16_t* stage = table + StageOf(empties) * kStageStride;
    const int mobility =
        Count(LegalMoves(own, opp, highlight)) - Count(LegalMoves(opp, own, highlight));
    int score = stage[0] + stage[1] * mobility;

    std::array<int, kPatternInstances> indices;
    PatternIndices(own, opp, indices);
    const auto& instances = PatternInstances();
    const auto& shapes = PatternShapes();
    const std::int16_t* values = stage + 2;
    for (int i = 0; i < kPatternInstances; ++i)
        score += values[shapes[instances[i].shape].tableOffset + indices[i]];
    // Keeps the sum out of the range that the search reserves for finished games.
    return std::clamp(score, -kEvaluationBound, kEvaluationBound);
}

int Evaluate(Bitboard own, Bitboard opp, Bitboard highlight) {
    if (const std::int16_t* table = FittedTable())
        return EvaluateWithTable(table, own, opp, highlight);
    return EvaluateByHand(own, opp, highlight);
}

}  // namespace discora::bits

#pragma once

#include <cstdint>

#include "brain/bitboard.h"

namespace discora::bits {

// The engine's judgement of a position for the side owning `own`, who is to move: the final
// difference in counters it expects, in hundredths of a counter. Read from the fitted tables of
// the pattern shapes (brain/patterns.h) for the stage of the game, and the mobility.
int Evaluate(Bitboard own, Bitboard opp, Bitboard highlight);

// The evaluation weighed by hand, in the same units, roughly: mobility, potential mobility,
// corners, the squares next to empty corners, edges, stable counters, parity and, late in the
// game, the counters themselves, each weighed by how far the game has run. The weight fitting
// tool's first games are played with it.
int EvaluateByHand(Bitboard own, Bitboard opp, Bitboard highlight);

// Evaluates with the given table of kWeightCount values laid out as brain/patterns.h says.
int EvaluateWithTable(const std::int16_t* table, Bitboard own, Bitboard opp, Bitboard highlight);

// The table shipped with the program; null when its text is damaged.
const std::int16_t* FittedTable();

// The largest value Evaluate returns in either direction; won and lost endings score beyond it.
constexpr int kEvaluationBound = 20000;

}  // namespace discora::bits

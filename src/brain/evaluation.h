#pragma once

#include "brain/bitboard.h"

namespace discora::bits {

// The engine's judgement of a position for the side owning `own`, who is to move: positive is
// good for that side, in hundredths of a counter, roughly. Built from mobility, potential
// mobility, corners, the squares next to empty corners, edges, stable counters, parity and,
// late in the game, the counters themselves, each weighed by how far the game has run.
int Evaluate(Bitboard own, Bitboard opp, Bitboard highlight);

// The largest value Evaluate returns in either direction; won and lost endings score beyond it.
constexpr int kEvaluationBound = 20000;

}  // namespace discora::bits

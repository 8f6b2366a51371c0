#pragma once

#include "brain/bitboard.h"

namespace discora::bits {

// Counters of `own` that can never be turned again, whatever either side plays: on each of the
// four lines through such a counter, the line is full or a neighbour on it is an edge or another
// such counter. Highlighted squares count as empty, which only ever finds fewer.
Bitboard StableDiscs(Bitboard own, Bitboard opp);

}  // namespace discora::bits

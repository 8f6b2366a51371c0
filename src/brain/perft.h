#pragma once

#include <cstdint>

#include "brain/bitboard.h"

namespace discora::bits {

// The number of move sequences of `depth` plies from `p` with `side` to move (0 black, 1 white).
// A side that cannot move while the other can passes, and the pass is a ply of its own; a game
// that ends before `depth` plies adds nothing.
std::uint64_t Perft(const Position& p, int side, int depth);

}  // namespace discora::bits

#pragma once

#include <cstdint>
#include <vector>

#include "player.h"

namespace discora::match {

// `count` different openings of `plies` moves from the standard opening, drawn at random with
// `seed`; the same arguments always give the same openings.
std::vector<std::vector<Square>> RandomOpenings(int count, int plies, std::uint64_t seed);

// Every square the side to move may play, column by column.
std::vector<Square> LegalSquares(const Position& p);

}  // namespace discora::match

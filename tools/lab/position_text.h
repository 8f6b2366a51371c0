#pragma once

#include <string>
#include <string_view>

#include "brain/bitboard.h"

namespace discora::lab {

// A position as the command line gives it: 64 cell codes (B, W, E or '.', H) row by row from
// the top-left square, a space, and the side to move, B or W.
struct SidedPosition {
    bits::Position board;
    int side = 0;  // 0 black, 1 white
};

// Throws UsageError naming what is wrong.
SidedPosition ParsePosition(std::string_view text);

// The 64 cell codes row by row from the top left, empty squares as E.
std::string BoardText(const bits::Position& p);

// The game's start: black to move, B on (4, 4) and (5, 5), W on (5, 4) and (4, 5).
SidedPosition StartPosition();

}  // namespace discora::lab

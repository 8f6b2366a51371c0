#pragma once

#include <array>

#include "core/game_state.h"

namespace discora {

// What the board shows on a square besides its counter, with Show Last Move and Show Legal
// Moves on.
enum class BoardMark {
    None,
    LastMove,  // the square the last counter was placed on
    Legal,     // a square the side to move may play, while it is a person's turn
};

// The marks of the 64 squares, index 1..64 at [index - 1].
std::array<BoardMark, 64> BoardMarks(const GameState& g);

}  // namespace discora

#pragma once

#include <optional>

#include "core/board.h"

namespace discora {

// The square a search chose.
struct ChosenSquare {
    int col = 0;
    int row = 0;
};

// Chooses the square for `side` (0 black, 1 white) by the two-ply search: every legal move is
// scored by what it gains minus the most that the best reply gains, both measured by the silent
// count at `level` (1 Beginner, 2 Intermediate, 3 Expert; 4 weighs like 1). Nothing when no
// legal move scores above -64, as when the side has none.
std::optional<ChosenSquare> FindBestMove(const BoardArray& board, int side, int level);

}  // namespace discora

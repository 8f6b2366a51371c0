#pragma once

#include "core/game_state.h"

namespace discora {

// Chooses the square for the side to move (g.CurPlayer) by the two-ply search: every legal move
// is scored by what it gains minus the most that the best reply gains, both measured by the
// silent count at g.Level, and the best is left in g.BestCol and g.BestRow. With no legal move
// they keep the caller's values. g.Board is not changed. Afterwards g.WhiteCount and
// g.BlackCount hold the weighted counts of the last position measured and g.MoveFound the
// result of the last square tested, as the search on the array board leaves them.
void FindBestMove(GameState& g);

}  // namespace discora

#pragma once

#include <iosfwd>

#include "position_text.h"

namespace discora::lab {

// The leaf count on `out` as a bare number; the time it took and the speed on `log`.
void PrintPerft(const SidedPosition& from, int depth, std::ostream& out, std::ostream& log);

// One line per legal move in scan order, "c,r" and the board after it; "pass" or "end" when
// the side to move has none.
void PrintMoves(const SidedPosition& from, std::ostream& out);

// The square the computer's search chooses at `level`, "c,r", or "none".
void PrintBest(const SidedPosition& from, int level, std::ostream& out);

// Times the search per level over a fixed set of positions, and the leaf counter.
void PrintBench(std::ostream& out);

}  // namespace discora::lab

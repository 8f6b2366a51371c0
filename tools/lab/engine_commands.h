#pragma once

#include <iosfwd>
#include <string_view>

#include "position_text.h"

namespace discora::lab {

// The move the Advanced or Master level plays, "c,r", or "none"; `timeMs` above 0 replaces the
// level's thinking time. What the engine found (score, depth, nodes, time) goes to `log`.
void PrintEngineBest(const SidedPosition& from, std::string_view level, int timeMs,
                     std::ostream& out, std::ostream& log);

// The most empty squares `solve` takes on.
constexpr int kMaxSolveEmpties = 30;

// "SCORE c,r": the final difference in counters for the side to move under perfect play, empty
// squares going to the winner, and a move that reaches it; "SCORE pass" when the side has to
// pass, "SCORE end" when neither side can move. Throws UsageError beyond kMaxSolveEmpties.
void PrintSolve(const SidedPosition& from, std::ostream& out, std::ostream& log);

}  // namespace discora::lab

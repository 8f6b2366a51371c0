#pragma once

#include <optional>

#include "brain/search_run.h"
#include "brain/transposition.h"

namespace discora::bits {

// The exact solver: the final difference in counters under perfect play by both sides, empty
// squares going to the winner. Moves are ordered by the fewest replies they leave (fastest
// first) while many squares are empty, and by the parity of the board's quarters near the end.
class EndgameSolver {
  public:
    EndgameSolver(SearchRun& run, TranspositionTable& table) : run_(run), table_(table) {}

    // The exact score if it lies within (alpha, beta); otherwise a bound on the side it lies.
    // Meaningless once the run has stopped.
    int Solve(Sides s, int alpha, int beta);

    struct Solution {
        int score;
        int square;  // -1 when the side to move has no move
    };
    // The exact score with a best move, trying `firstTry` first when it is a legal move and
    // looking for its score near `guess` first; nothing when the run stopped first.
    std::optional<Solution> SolveRoot(Sides s, int firstTry, int guess);

  private:
    int SolveNearEnd(Sides s, Bitboard empty, int empties, int alpha, int beta);
    int SolveOrdered(Sides s, Bitboard empty, int empties, int alpha, int beta);
    int LastSquare(Sides s, int square) const;

    SearchRun& run_;
    TranspositionTable& table_;
};

}  // namespace discora::bits

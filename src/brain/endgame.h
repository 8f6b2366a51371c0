#pragma once

#include <optional>

#include "brain/move_order.h"
#include "brain/search_run.h"
#include "brain/transposition.h"

namespace discora::bits {

// The exact solver: the final difference in counters under perfect play by both sides, empty
// squares going to the winner. Moves are ordered by the fewest replies they leave (fastest
// first), helped by the evaluation while many squares are empty, and by the parity of the
// board's quarters near the end.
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
    // Only whether the side to move wins, draws or loses under perfect play: a score of 1, 0 or
    // -1 with a move that reaches it, `firstTry` tried first and kept unless another does
    // better. Far cheaper than the exact score, since every window is one counter wide.
    std::optional<Solution> SolveRootWinLoss(Sides s, int firstTry);

  private:
    int SolveNearEnd(Sides s, Bitboard empty, int empties, int alpha, int beta);
    int SolveOrdered(Sides s, Bitboard empty, int empties, int alpha, int beta);
    int LastSquare(Sides s, int square) const;
    int OrderKey(int square, Sides after, int empties) const;
    // The root's moves in the order they are solved, `firstTry` first when it is legal.
    MoveList RootOrder(Sides s, Bitboard moves, int firstTry) const;

    SearchRun& run_;
    TranspositionTable& table_;
};

}  // namespace discora::bits

#pragma once

#include "brain/evaluation.h"
#include "brain/probcut.h"
#include "brain/search_run.h"
#include "brain/transposition.h"

namespace discora::bits {

// The depth-limited search: principal variation search with alpha-beta pruning, a
// transposition table and move ordering. Scores are the evaluation's, from the side to move;
// finished games score beyond any evaluation, by their final difference.
class MidgameSearch {
  public:
    using Evaluation = int (*)(Bitboard own, Bitboard opp, Bitboard highlight);

    // Positions at the search's depth are judged by `evaluation`, the engine's own by default.
    MidgameSearch(SearchRun& run, TranspositionTable& table, Evaluation evaluation = &Evaluate)
        : run_(run), table_(table), evaluation_(evaluation) {}

    // The score of `s` searched `depth` plies deep, within (alpha, beta). Meaningless once the
    // run has stopped.
    int Search(Sides s, int depth, int alpha, int beta);

    // Lets the search skip a subtree that a shallow search shows, `margin` sigmas of the fit's
    // error beyond the window, to fall outside it (brain/probcut.h). Off when not called.
    void CutByShallowSearch(const ProbCutTable& fits, double margin) {
        fits_ = &fits;
        margin_ = margin;
    }

    // The score a finished game gets in this search's units.
    static int ScoreOfFinishedGame(Sides s);

  private:
    SearchRun& run_;
    TranspositionTable& table_;
    Evaluation evaluation_;
    const ProbCutTable* fits_ = nullptr;
    double margin_ = 0;

    // True when the shallow search shows the score of `s` at `depth` to lie outside
    // (alpha, beta); `cut` is then the bound to return.
    bool CutsShallow(Sides s, int depth, int alpha, int beta, int& cut);
};

// Largest score a search can return in either direction.
constexpr int kScoreBound = 30000;

}  // namespace discora::bits

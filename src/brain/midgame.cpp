/*
 * Scores a position by negamax to a given depth: every score is for the side to move, and a
 * child's is negated with its window turned round. A node tries the evaluation at depth 0, then a
 * pass or finished game, the table, the shallow-search cut and last its sorted moves. Once the run
 * stops, callers must discard the score, and a node interrupted among its moves stores nothing.
 */
#include "brain/midgame.h"

#include <cmath>

#include "brain/evaluation.h"
#include "brain/move_order.h"

namespace discora::bits {

namespace {

// Below this depth the moves are ordered by square alone: a cheap order is worth more there
// than a good one.
constexpr int kMobilityOrderDepth = 1;
// Outweighs the rest of a key: square worth is at most 18, and mobility takes off at most 16 * 64
// = 1024.
constexpr int kTableMoveKey = 1 << 20;

}  // namespace

int MidgameSearch::ScoreOfFinishedGame(Sides s) {
    const int diff = FinalScore(s);
    if (diff > 0) return kEvaluationBound + 100 + diff * 100;
    if (diff < 0) return -kEvaluationBound - 100 + diff * 100;
    return 0;
}

bool MidgameSearch::CutsShallow(Sides s, int depth, int alpha, int beta, int& cut) {
    const int empties = Count(~(s.own | s.opp | run_.Highlight()));
    const ProbCutFit& fit = ProbCutFitFor(*fits_, depth, empties);
    if (fit.sigma <= 0 || fit.slope <= 0) return false;
    const int shallow = ProbCutShallowDepth(depth);
    const double margin = margin_ * fit.sigma;
    // Only windows inside the evaluation's range: a won or lost ending is never foretold.
    if (beta < kEvaluationBound) {
        // Solves the fit for the shallow score that foretells beta plus the margin. Beta 100,
        // margin 468.3, slope 0.9732 and intercept -34.5 give 619.4, so high is 620 and the window
        // (619, 620) decides.
        const int high = static_cast<int>(std::ceil((beta + margin - fit.intercept) / fit.slope));
        if (high < kEvaluationBound && Search(s, shallow, high - 1, high) >= high) {
            cut = beta;
            return true;
        }
    }
    if (alpha > -kEvaluationBound) {
        const int low = static_cast<int>(std::floor((alpha - margin - fit.intercept) / fit.slope));
        if (low > -kEvaluationBound && Search(s, shallow, low, low + 1) <= low) {
            cut = alpha;
            return true;
        }
    }
    return false;
}

DISCORA_COUNTS_SQUARES
int MidgameSearch::Search(Sides s, int depth, int alpha, int beta) {
    if (run_.Tick()) return 0;
    if (depth <= 0) return evaluation_(s.own, s.opp, run_.Highlight());

    const Bitboard moves = run_.MovesOf(s);
    if (!moves) {
        const Sides passed{s.opp, s.own};
        if (!run_.MovesOf(passed)) return ScoreOfFinishedGame(s);
        // A pass costs no depth, and cannot repeat because the other side has a move.
        return -Search(passed, depth, -beta, -alpha);
    }

    int tableMove = -1;
    if (const TableEntry* e = table_.Find(s)) {
        // Copied now, as the shallow search below may store into the table before the move is
        // used.
        tableMove = e->move;
        if (e->depth >= depth) {
            if (e->bound == Bound::Exact) return e->score;
            if (e->bound == Bound::Lower && e->score >= beta) return e->score;
            if (e->bound == Bound::Upper && e->score <= alpha) return e->score;
        }
    }

    if (fits_ && depth >= kProbCutMinDepth) {
        int cut;
        if (CutsShallow(s, depth, alpha, beta, cut)) return cut;
        if (run_.Stopped()) return 0;
    }

    const bool byMobility = depth >= kMobilityOrderDepth;
    const MoveList list(run_, s, moves, [&](int square, Sides after) {
        int key = kSquareWorth[square];
        if (square == tableMove) key += kTableMoveKey;
        // Fewer replies come first: worth 2 with 3 replies (-46) beats a corner's 18 with 5 (-62).
        if (byMobility) key -= 16 * Count(run_.MovesOf(after));
        return key;
    });

    const auto result = SearchMoves(
        list, alpha, beta, run_, -kScoreBound - 1,
        [&](const OrderedMove& m, int a, int b) { return -Search(m.after, depth - 1, -b, -a); });
    if (!result) return 0;
    // SearchMoves raises its own copy of alpha, so BoundOf still gets the window this node began
    // with.
    table_.Store(s, depth, result->best, BoundOf(result->best, alpha, beta), result->bestMove);
    return result->best;
}

}  // namespace discora::bits

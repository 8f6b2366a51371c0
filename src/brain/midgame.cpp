#include "brain/midgame.h"

#include "brain/evaluation.h"
#include "brain/move_order.h"

namespace discora::bits {

namespace {

// Below this depth the moves are ordered by square alone: a cheap order is worth more there
// than a good one.
constexpr int kMobilityOrderDepth = 1;
constexpr int kTableMoveKey = 1 << 20;

}  // namespace

int MidgameSearch::ScoreOfFinishedGame(Sides s) {
    const int diff = FinalScore(s);
    if (diff > 0) return kEvaluationBound + 100 + diff * 100;
    if (diff < 0) return -kEvaluationBound - 100 + diff * 100;
    return 0;
}

DISCORA_COUNTS_SQUARES
int MidgameSearch::Search(Sides s, int depth, int alpha, int beta) {
    if (run_.Tick()) return 0;
    if (depth <= 0) return evaluation_(s.own, s.opp, run_.Highlight());

    const Bitboard moves = run_.MovesOf(s);
    if (!moves) {
        const Sides passed{s.opp, s.own};
        if (!run_.MovesOf(passed)) return ScoreOfFinishedGame(s);
        return -Search(passed, depth, -beta, -alpha);
    }

    int tableMove = -1;
    if (const TableEntry* e = table_.Find(s)) {
        tableMove = e->move;
        if (e->depth >= depth) {
            if (e->bound == Bound::Exact) return e->score;
            if (e->bound == Bound::Lower && e->score >= beta) return e->score;
            if (e->bound == Bound::Upper && e->score <= alpha) return e->score;
        }
    }

    const bool byMobility = depth >= kMobilityOrderDepth;
    const MoveList list(run_, s, moves, [&](int square, Sides after) {
        int key = kSquareWorth[square];
        if (square == tableMove) key += kTableMoveKey;
        if (byMobility) key -= 16 * Count(run_.MovesOf(after));
        return key;
    });

    const auto result = SearchMoves(
        list, alpha, beta, run_, -kScoreBound - 1,
        [&](const OrderedMove& m, int a, int b) { return -Search(m.after, depth - 1, -b, -a); });
    if (!result) return 0;
    table_.Store(s, depth, result->best, BoundOf(result->best, alpha, beta), result->bestMove);
    return result->best;
}

}  // namespace discora::bits

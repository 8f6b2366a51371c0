#include "brain/endgame.h"

#include <algorithm>

#include "brain/evaluation.h"
#include "brain/move_order.h"
#include "brain/stability.h"

namespace discora::bits {

namespace {

// With more empty squares than this, moves are sorted (fastest first) and positions kept in
// the table; with fewer, sorting costs more than it saves.
constexpr int kOrderedEmpties = 5;
constexpr int kTableEmpties = 7;
constexpr int kCutoffLookupEmpties = 9;
// From this many empty squares on, a node's subtree is large enough to pay for judging each
// move's position by the evaluation too; a counter of it weighs about as much as one reply.
constexpr int kEvaluationOrderEmpties = 14;
constexpr int kTableMoveKey = 1 << 20;
// How far from the guess the root's first window reaches.
constexpr int kGuessMargin = 3;
// Below this alpha the stable counters can hardly ever cap the score under it.
constexpr int kStabilityAlpha = 8;

// The four quarters of the board.
constexpr Bitboard kQuarters[4] = {
    0x000000000F0F0F0FULL,  // columns 1-4, rows 1-4
    0x00000000F0F0F0F0ULL,  // columns 1-4, rows 5-8
    0x0F0F0F0F00000000ULL,  // columns 5-8, rows 1-4
    0xF0F0F0F000000000ULL,  // columns 5-8, rows 5-8
};

// The empty squares that lie in a quarter with an odd number of empty squares: playing there
// tends to leave the last move of that quarter to the mover.
Bitboard OddQuarters(Bitboard empty) {
    Bitboard odd = 0;
    for (Bitboard q : kQuarters)
        if (Count(empty & q) & 1) odd |= q;
    return odd;
}

}  // namespace

// Fastest first: the fewer replies a move leaves, a corner counting twice, the sooner it is
// tried. With many empty squares the evaluation of the position after it counts too.
int EndgameSolver::OrderKey(int square, Sides after, int empties) const {
    const Bitboard replies = run_.MovesOf(after);
    int key = kSquareWorth[square] - 64 * (Count(replies) + Count(replies & kCorners));
    if (empties >= kEvaluationOrderEmpties)
        key -= Evaluate(after.own, after.opp, run_.Highlight()) / 2;
    return key;
}

MoveList EndgameSolver::RootOrder(Sides s, Bitboard moves, int firstTry) const {
    const int empties = Count(~(s.own | s.opp | run_.Highlight()));
    return MoveList(run_, s, moves, [&](int square, Sides after) {
        int key = OrderKey(square, after, empties);
        if (square == firstTry) key += kTableMoveKey;
        return key;
    });
}

int EndgameSolver::LastSquare(Sides s, int square) const {
    const Bitboard hl = run_.Highlight();
    if (const Bitboard flips = Flips(s.own, s.opp, hl, square))
        return FinalScore({s.own | flips | Bit(square), s.opp & ~flips});
    if (const Bitboard flips = Flips(s.opp, s.own, hl, square))
        return FinalScore({s.own & ~flips, s.opp | flips | Bit(square)});
    return FinalScore(s);
}

int EndgameSolver::Solve(Sides s, int alpha, int beta) {
    const Bitboard empty = ~(s.own | s.opp | run_.Highlight());
    const int empties = Count(empty);
    if (empties > kOrderedEmpties) return SolveOrdered(s, empty, empties, alpha, beta);
    return SolveNearEnd(s, empty, empties, alpha, beta);
}

DISCORA_COUNTS_SQUARES
int EndgameSolver::SolveNearEnd(Sides s, Bitboard empty, int empties, int alpha, int beta) {
    if (run_.Tick()) return 0;
    if (empties == 0) return FinalScore(s);
    if (empties == 1) return LastSquare(s, LowestSquare(empty));

    // With so few empty squares, trying each of them is cheaper than finding the legal moves
    // first: a square is a move exactly when playing it turns something.
    const Bitboard highlight = run_.Highlight();
    int best = -65;
    bool moved = false;
    const Bitboard odd = OddQuarters(empty);
    for (Bitboard group : {empty & odd, empty & ~odd}) {
        for (; group; group &= group - 1) {
            const int square = LowestSquare(group);
            const Bitboard flips = Flips(s.own, s.opp, highlight, square);
            if (!flips) continue;
            moved = true;
            const Sides after{s.opp & ~flips, s.own | flips | Bit(square)};
            const int score = -SolveNearEnd(after, empty & ~Bit(square), empties - 1, -beta, -alpha);
            if (score > best) {
                best = score;
                if (score > alpha) {
                    alpha = score;
                    if (alpha >= beta) return best;
                }
            }
        }
    }
    if (moved) return best;
    const Sides passed{s.opp, s.own};
    if (!run_.MovesOf(passed)) return FinalScore(s);
    return -SolveNearEnd(passed, empty, empties, -beta, -alpha);
}

DISCORA_COUNTS_SQUARES
int EndgameSolver::SolveOrdered(Sides s, Bitboard empty, int empties, int alpha, int beta) {
    if (run_.Tick()) return 0;
    const Bitboard moves = run_.MovesOf(s);
    if (!moves) {
        const Sides passed{s.opp, s.own};
        if (!run_.MovesOf(passed)) return FinalScore(s);
        return -SolveOrdered(passed, empty, empties, -beta, -alpha);
    }

    // The other side keeps its stable counters to the end, which caps what this side can reach.
    if (alpha >= kStabilityAlpha) {
        const int most = 64 - 2 * Count(StableDiscs(s.opp, s.own));
        if (most <= alpha) return most;
    }

    const bool useTable = empties >= kTableEmpties;
    int tableMove = -1;
    if (useTable) {
        if (const TableEntry* e = table_.Find(s)) {
            tableMove = e->move;
            if (e->bound == Bound::Exact) return e->score;
            if (e->bound == Bound::Lower && e->score >= beta) return e->score;
            if (e->bound == Bound::Upper && e->score <= alpha) return e->score;
        }
    }

    const Bitboard odd = OddQuarters(empty);
    const MoveList list(run_, s, moves, [&](int square, Sides after) {
        int key = OrderKey(square, after, empties);
        if (Bit(square) & odd) key += 8;
        if (square == tableMove) key += kTableMoveKey;
        return key;
    });

    // Enhanced transposition cutoff: a move whose position the table already knows to be bad
    // enough for the other side ends the search here without searching anything.
    if (empties >= kCutoffLookupEmpties) {
        for (const OrderedMove& m : list) {
            const TableEntry* e = table_.Find(m.after);
            if (e && e->bound != Bound::Lower && -e->score >= beta) return -e->score;
        }
    }

    const auto result =
        SearchMoves(list, alpha, beta, run_, -65, [&](const OrderedMove& m, int a, int b) {
            const Bitboard emptyAfter = empty & ~Bit(m.square);
            return empties - 1 > kOrderedEmpties
                       ? -SolveOrdered(m.after, emptyAfter, empties - 1, -b, -a)
                       : -SolveNearEnd(m.after, emptyAfter, empties - 1, -b, -a);
        });
    if (!result) return 0;
    if (useTable)
        table_.Store(s, empties, result->best, BoundOf(result->best, alpha, beta),
                     result->bestMove);
    return result->best;
}

std::optional<EndgameSolver::Solution> EndgameSolver::SolveRoot(Sides s, int firstTry, int guess) {
    const Bitboard moves = run_.MovesOf(s);
    if (!moves) {
        const int score = Solve(s, -65, 65);
        if (run_.Stopped()) return std::nullopt;
        return Solution{score, -1};
    }
    const MoveList list = RootOrder(s, moves, firstTry);
    Solution best{-65, -1};
    for (const OrderedMove& m : list) {
        int score;
        if (best.square < 0) {
            // A narrow window around the guess is far cheaper than the whole range; only when
            // the score falls outside it is the search repeated on that side.
            const int low = std::max(-65, guess - kGuessMargin);
            const int high = std::min(65, guess + kGuessMargin);
            score = -Solve(m.after, -high, -low);
            if (score <= low)
                score = -Solve(m.after, -score - 1, 65);
            else if (score >= high)
                score = -Solve(m.after, -65, -score + 1);
        } else {
            // A null window: most moves only need to be shown no better than the best.
            score = -Solve(m.after, -best.score - 1, -best.score);
            if (score > best.score) score = -Solve(m.after, -65, -best.score);
        }
        if (run_.Stopped()) return std::nullopt;
        if (score > best.score) best = {score, m.square};
    }
    return best;
}

std::optional<EndgameSolver::Solution> EndgameSolver::SolveRootWinLoss(Sides s, int firstTry) {
    const auto sign = [](int score) { return (score > 0) - (score < 0); };
    const Bitboard moves = run_.MovesOf(s);
    if (!moves) {
        const int score = Solve(s, -1, 1);
        if (run_.Stopped()) return std::nullopt;
        return Solution{sign(score), -1};
    }
    const MoveList list = RootOrder(s, moves, firstTry);
    Solution best{-2, -1};
    for (const OrderedMove& m : list) {
        // Once a draw is in hand, a move only matters if it wins.
        const int score = sign(best.score < 0 ? -Solve(m.after, -1, 1) : -Solve(m.after, -1, 0));
        if (run_.Stopped()) return std::nullopt;
        if (score > best.score) best = {score, m.square};
        if (best.score > 0) break;
    }
    return best;
}

}  // namespace discora::bits

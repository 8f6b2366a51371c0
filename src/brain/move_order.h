#pragma once

#include <algorithm>
#include <array>
#include <optional>

#include "brain/search_run.h"
#include "brain/transposition.h"

namespace discora::bits {

// A move with the position it leads to and the key it is sorted by (largest first).
struct OrderedMove {
    int square;
    Sides after;
    int key;
};

// The moves of one node, sorted best first.
class MoveList {
  public:
    template <typename KeyOf>
    MoveList(const SearchRun& run, Sides s, Bitboard moves, KeyOf keyOf) {
        for (; moves; moves &= moves - 1) {
            const int square = LowestSquare(moves);
            const Sides after = run.Play(s, square);
            moves_[size_++] = {square, after, keyOf(square, after)};
        }
        // Insertion sort: stable, and for the few moves of a node cheaper than a merge sort,
        // which would also ask for a buffer on the heap at every node.
        for (int i = 1; i < size_; ++i) {
            const OrderedMove m = moves_[i];
            int j = i;
            for (; j > 0 && moves_[j - 1].key < m.key; --j) moves_[j] = moves_[j - 1];
            moves_[j] = m;
        }
    }

    const OrderedMove* begin() const { return moves_.data(); }
    const OrderedMove* end() const { return moves_.data() + size_; }
    int Size() const { return size_; }

  private:
    std::array<OrderedMove, 64> moves_;
    int size_ = 0;
};

// What searching the moves of a node found: the best score and its move.
struct NodeResult {
    int best;
    int bestMove;
};

// Principal variation search over sorted moves: the first with the whole window (alpha, beta),
// each later one first with a null window that only shows it is no better, and again with the
// whole window when it is. `child(move, alpha, beta)` scores a move for the side to move.
// Nothing when the run stopped on the way.
template <typename Child>
std::optional<NodeResult> SearchMoves(const MoveList& list, int alpha, int beta,
                                      const SearchRun& run, int worst, Child child) {
    NodeResult result{worst, -1};
    bool first = true;
    for (const OrderedMove& m : list) {
        int score;
        if (first) {
            score = child(m, alpha, beta);
            first = false;
        } else {
            score = child(m, alpha, alpha + 1);
            if (score > alpha && score < beta) score = child(m, alpha, beta);
        }
        if (run.Stopped()) return std::nullopt;
        if (score > result.best) {
            result = {score, m.square};
            if (score > alpha) {
                alpha = score;
                if (alpha >= beta) break;
            }
        }
    }
    return result;
}

// What a score found with the window (alphaIn, beta) says about the true score.
inline Bound BoundOf(int best, int alphaIn, int beta) {
    if (best >= beta) return Bound::Lower;
    return best > alphaIn ? Bound::Exact : Bound::Upper;
}

// A rough worth of each square for ordering: corners first, squares next to corners last.
constexpr std::array<int, 64> MakeSquareWorth() {
    constexpr int kByDistance[8][8] = {
        {18, 4, 16, 12, 12, 16, 4, 18}, {4, 2, 6, 8, 8, 6, 2, 4},
        {16, 6, 14, 10, 10, 14, 6, 16}, {12, 8, 10, 0, 0, 10, 8, 12},
        {12, 8, 10, 0, 0, 10, 8, 12},   {16, 6, 14, 10, 10, 14, 6, 16},
        {4, 2, 6, 8, 8, 6, 2, 4},       {18, 4, 16, 12, 12, 16, 4, 18},
    };
    std::array<int, 64> worth{};
    for (int square = 0; square < 64; ++square)
        worth[square] = kByDistance[ColumnOf(square) - 1][RowOf(square) - 1];
    return worth;
}
inline constexpr std::array<int, 64> kSquareWorth = MakeSquareWorth();

}  // namespace discora::bits

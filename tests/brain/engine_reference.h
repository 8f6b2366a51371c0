#pragma once

#include <algorithm>
#include <utility>
#include <vector>

#include "brain/bitboard.h"
#include "brain/evaluation.h"
#include "brain/midgame.h"
#include "brain/search_run.h"
#include "core/game_state.h"
#include "core/rules.h"

// Plain searches on the array board with the rules' own legality test and captures, every move
// tried, nothing cached or sorted. Slow and obvious; the engine's searches must score as they do.
namespace discora::test {

inline std::vector<std::pair<int, int>> PlainMoves(const BoardArray& board, int side) {
    std::vector<std::pair<int, int>> moves;
    for (int col = 1; col <= 8; ++col)
        for (int row = 1; row <= 8; ++row)
            if (IsLegalMove(board, side, col, row)) moves.emplace_back(col, row);
    return moves;
}

inline BoardArray PlainPlay(const BoardArray& board, int side, int col, int row) {
    BoardArray after = board;
    after(col, row) = OwnCell(side);
    CaptureCounters(after, side, col, row);
    return after;
}

inline bits::Sides SidesOf(const BoardArray& board, int side) {
    const bits::Position p = bits::PositionOf(board);
    return side == 0 ? bits::Sides{p.black, p.white} : bits::Sides{p.white, p.black};
}

// The engine's evaluation looked at `depth` moves ahead by full-width negamax; a pass costs no
// depth, as in the engine.
inline int PlainDepthScore(const BoardArray& board, int side, int depth) {
    if (depth == 0) {
        const bits::Sides s = SidesOf(board, side);
        return bits::Evaluate(s.own, s.opp, bits::PositionOf(board).highlight);
    }
    const auto moves = PlainMoves(board, side);
    if (moves.empty()) {
        if (PlainMoves(board, 1 - side).empty())
            return bits::MidgameSearch::ScoreOfFinishedGame(SidesOf(board, side));
        return -PlainDepthScore(board, 1 - side, depth);
    }
    int best = -1000000;
    for (const auto& [col, row] : moves)
        best =
            std::max(best, -PlainDepthScore(PlainPlay(board, side, col, row), 1 - side, depth - 1));
    return best;
}

// The final difference in counters under perfect play, empty squares to the winner, by plain
// alpha-beta over every move to the end of the game.
inline int PlainExactScore(const BoardArray& board, int side, int alpha = -64, int beta = 64) {
    const auto moves = PlainMoves(board, side);
    if (moves.empty()) {
        if (PlainMoves(board, 1 - side).empty()) return bits::FinalScore(SidesOf(board, side));
        return -PlainExactScore(board, 1 - side, -beta, -alpha);
    }
    for (const auto& [col, row] : moves) {
        const int score =
            -PlainExactScore(PlainPlay(board, side, col, row), 1 - side, -beta, -alpha);
        if (score >= beta) return beta;
        alpha = std::max(alpha, score);
    }
    return alpha;
}

}  // namespace discora::test

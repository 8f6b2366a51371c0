#pragma once

#include <cstdint>
#include <random>
#include <vector>

#include "core/board.h"
#include "core/game_state.h"
#include "core/rules.h"
#include "support/board_picture.h"

namespace discora::test {

struct SidedBoard {
    BoardArray board;
    int side;  // the side to move: 0 black, 1 white
};

// Positions from random games played with the array board's rules. Some games get a few
// highlighted squares early on, which the later lines then run through; the side to move is
// drawn at random, so it may be a side without a move.
inline std::vector<SidedBoard> RandomPositions(std::uint64_t seed, int count) {
    std::mt19937_64 random(seed);
    auto below = [&random](int n) { return static_cast<int>(random() % n); };
    std::vector<SidedBoard> out;
    GameState g;
    while (static_cast<int>(out.size()) < count) {
        g.Board = StartBoard();
        const int plies = below(61);
        const int highlightPly = below(3) == 0 ? below(12) : -1;
        int side = 0;
        for (int ply = 0; ply < plies; ++ply) {
            if (ply == highlightPly) {
                for (int n = 1 + below(3); n > 0; --n) {
                    const int col = 1 + below(8), row = 1 + below(8);
                    if (g.Board(col, row) == Cell::Empty) g.Board(col, row) = Cell::Highlight;
                }
            }
            std::vector<std::pair<int, int>> moves;
            for (int s : {side, 1 - side}) {
                for (int col = 1; col <= 8; ++col)
                    for (int row = 1; row <= 8; ++row)
                        if (IsLegalMove(g.Board, s, col, row)) moves.emplace_back(col, row);
                if (!moves.empty()) {
                    side = s;  // a side without a move passes
                    break;
                }
            }
            if (moves.empty()) break;
            const auto [col, row] = moves[below(static_cast<int>(moves.size()))];
            g.Board(col, row) = OwnCell(side);
            CaptureCounters(g.Board, side, col, row);
            side = 1 - side;
        }
        out.push_back({g.Board, below(2)});
    }
    return out;
}

}  // namespace discora::test

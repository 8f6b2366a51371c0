/*
 * Scores each legal move of one side by its own gain less the opponent's best gain in reply, and
 * keeps the winner under a tie rule that favours squares found earlier. One GameState is the
 * workbench: CheckMove leaves its verdict there, CountCounters its totals, and the level reaches
 * the search only through it. A caller may pass a list to see the scores behind the choice.
 */
#pragma once

#include <optional>
#include <vector>

#include "brain/search.h"
#include "core/game_state.h"
#include "core/rules.h"

namespace discora::test {

// One trial move as the plain search saw it.
struct CandidateScore {
    int col, row;
    int gain;
    // Stays at -64 when the opponent has no legal reply.
    int largestReplyGain;
    // The gain less largestReplyGain: 3 against a best reply of 5 gives -2, and 3 with no reply
    // gives 3 + 64 = 67.
    int score;
};

// The two-ply search written the plain way on the array board with the rules' own CheckMove,
// CaptureCounters and silent CountCounters, copying the whole board back after every trial.
// Slow and obvious; the bitboard search must choose as it does.
inline std::optional<ChosenSquare> ReferenceFindBestMove(
    const BoardArray& board, int side, int level,
    std::vector<CandidateScore>* candidates = nullptr) {
    GameState g;
    g.Board = board;
    g.Level = static_cast<std::int16_t>(level);
    const int other = 1 - side;
    std::optional<ChosenSquare> best;
    auto countOf = [&g](int s) { return s == 0 ? g.BlackCount : g.WhiteCount; };

    const BoardArray saved = g.Board;
    CountCounters(g, nullptr, 0);
    const int countBefore = countOf(side);
    int bestScore = -64;
    int largestReplyGain = -64;

    for (int col = 1; col <= 8; ++col) {
        for (int row = 1; row <= 8; ++row) {
            CheckMove(g, side, col, row);
            if (g.MoveFound == kTrue) {
                g.Board(col, row) = OwnCell(side);
                CaptureCounters(g.Board, side, col, row);
                CountCounters(g, nullptr, 0);
                const int gain = countOf(side) - countBefore;
                const BoardArray afterMove = g.Board;
                // Taken after the capture, so a reply's gain leaves out what the trial move itself
                // cost the opponent.
                const int otherAfterMove = countOf(other);

                for (int rc = 1; rc <= 8; ++rc) {
                    for (int rr = 1; rr <= 8; ++rr) {
                        CheckMove(g, other, rc, rr);
                        if (g.MoveFound == kTrue) {
                            g.Board(rc, rr) = OwnCell(other);
                            CaptureCounters(g.Board, other, rc, rr);
                            CountCounters(g, nullptr, 0);
                            const int replyGain = countOf(other) - otherAfterMove;
                            if (replyGain > largestReplyGain) largestReplyGain = replyGain;
                        }
                        g.Board = afterMove;
                    }
                }

                const int score = gain - largestReplyGain;
                if (candidates) candidates->push_back({col, row, gain, largestReplyGain, score});
                const bool inner = col >= 2 && col <= 7 && row >= 2 && row <= 7;
                // This has to come before the comparison below. With bestScore 0, an inner square
                // scoring 0 lifts it to 1 while best stays put; a later 1 then no longer wins, and
                // if it is inner too it lifts the bar to 2.
                if (score == bestScore && inner) ++bestScore;
                if (score > bestScore) {
                    best = ChosenSquare{col, row};
                    bestScore = score;
                }
            }
            g.Board = saved;
            // Without this reset the next move would be charged with an earlier move's replies.
            largestReplyGain = -64;
        }
    }
    return best;
}

}  // namespace discora::test

#pragma once

#include <atomic>
#include <cstdint>
#include <optional>

#include "core/board.h"

namespace discora {

// How long and how deep the engine may think. Zero means no limit.
struct EngineLimits {
    int time_ms = 0;
    int max_depth = 0;
    // Solve the rest of the game exactly when no more than `endgame_empties` squares are empty
    // and the solver finishes inside the time; otherwise the move of the depth search stands.
    bool solve_endgame = false;
    int endgame_empties = 0;
    // With no more than `win_loss_empties` empty squares, first find out whether the game is
    // won, drawn or lost, and play a move that wins (or else draws) when the depth search's move
    // does not; the score and depth stay the depth search's unless the exact solve follows and
    // finishes. Needs solve_endgame.
    int win_loss_empties = 0;
    // Skip the subtrees that a shallow search shows, with a margin, to be out of the window
    // (brain/probcut.h): deeper in the same time, at a small risk of missing a move.
    bool selective = false;
    // How many sigmas of a shallow search's error the selective search asks for before it cuts:
    // fewer cut more and go deeper, at a larger risk.
    double selective_margin = 1.5;
    // A new iteration of the depth search starts only while less than this share of the time
    // has gone. One that then runs out of time still counts where it found a better move, so a
    // late start is rarely wasted, but it spends the whole time on most moves.
    double new_iteration_share = 0.45;
    // Count the time as the processor time of the thinking thread instead of the time on the
    // wall, so that a level plays alike on a busy machine (used when measuring strength).
    bool processor_time = false;
};

// The Advanced level: about a tenth of a second a move.
EngineLimits LimitsForAdvanced();
// The Master level: up to about a second a move, playing perfectly once it can see the end.
EngineLimits LimitsForMaster();

// The engine's move and what it knows about it.
struct EngineChoice {
    int col = 0;
    int row = 0;
    // For the side to move: hundredths of a counter from the evaluation, or, when `exact`, the
    // final difference in counters under perfect play (empty squares going to the winner).
    int score = 0;
    // Plies of the last completed iteration, or the number of empty squares when `exact`.
    int depth = 0;
    bool exact = false;
    std::uint64_t nodes = 0;
};

// Thinks for `side` (0 black, 1 white) on `board` until the limits are reached or `cancel`
// becomes true. Nothing when the side has no legal move or the search was cancelled. Every call
// keeps its own tables, so calls may run on several threads at once.
std::optional<EngineChoice> EngineBestMove(const BoardArray& board, int side,
                                           const EngineLimits& limits,
                                           const std::atomic<bool>& cancel);

}  // namespace discora

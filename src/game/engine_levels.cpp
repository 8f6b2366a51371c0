/*
 * Chooses the search limits by level and passes on the engine's move as a square.
 */
#include "game/engine_levels.h"

#include "brain/engine.h"
#include "core/game_state.h"

namespace discora {

std::optional<ChosenSquare> EngineLevelMove(const BoardArray& board, int side, int level,
                                            const std::atomic<bool>& cancel) {
    // Any level other than kMaster searches with the Advanced limits.
    const EngineLimits limits = level == kMaster ? LimitsForMaster() : LimitsForAdvanced();
    const auto choice = EngineBestMove(board, side, limits, cancel);
    if (!choice) return std::nullopt;
    return ChosenSquare{choice->col, choice->row};
}

}  // namespace discora

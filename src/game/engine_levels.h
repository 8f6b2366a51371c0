#pragma once

#include <atomic>
#include <optional>

#include "brain/search.h"
#include "core/board.h"

namespace discora {

// The engine's move for `side` at the Advanced or Master level (about a tenth of a second and
// about a second of thought); nothing when the side has no move or `cancel` came first.
std::optional<ChosenSquare> EngineLevelMove(const BoardArray& board, int side, int level,
                                            const std::atomic<bool>& cancel);

}  // namespace discora

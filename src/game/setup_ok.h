#pragma once

#include "game/game_flow.h"

namespace discora {

// The setup board's OK: takes the composed board into play. It needs at least one counter; the
// new-game dialog then settles the mode, colours and side to move, and play resumes from the
// position. Returns false when it refused an empty board.
bool SetupBoardOk(GameFlow& flow);

}  // namespace discora

#pragma once

#include "game/game_flow.h"

namespace discora {

// The setup board's OK: takes the composed board into play. It needs at least one counter; the
// new-game dialog then settles the mode, colours and side to move, and once the player has begun
// there play resumes from the position, then done. Returns false when it refused an empty board
// (done is not run).
bool SetupBoardOk(GameFlow& flow, FlowDone done = {});

}  // namespace discora

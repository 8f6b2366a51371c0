#pragma once

#include <cstdint>

#include "game/game_flow.h"

namespace discora {

// The ready-made patterns of the setup board. Each sets only its own squares.
enum class SetupPattern { Clear, CornersWhite, CornersBlack, BorderWhite, BorderBlack };

// Opens setup mode over the game in progress: square clicks edit the board, the commands that
// would replace the game are disabled, and the game is written to the safety copy so that Cancel
// can bring it back. Returns 1 when the safety copy was written, 0 when it was not (the player
// is told, and Cancel will then start a new game).
std::int16_t BeginSetupMode(GameFlow& flow);

// Sets the pattern's squares, then redraws the board and shows the scores.
void ApplySetupPattern(GameFlow& flow, SetupPattern pattern);

// The setup board's Cancel: with a safety copy (backupMade 1) the game from before setup mode
// comes back; without one a new game starts. The safety copy is deleted either way.
void CancelSetupMode(GameFlow& flow, std::int16_t backupMade);

}  // namespace discora

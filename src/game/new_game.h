#pragma once

#include "game/game_flow.h"

namespace discora {

// What the player chose in the new-game dialog.
struct NewGameChoice {
    bool againstComputer = true;  // Computer vs Player, else Player vs Player
    bool blackStarts = true;      // Black starts, else White
    bool userWhite = false;       // the player takes white; counts only against the computer
};

// Starts a new game: the state of a fresh game, an empty board and the new-game dialog; once
// the player has begun the game there, the board and the scores drawn, then done.
void ResetGame(GameFlow& flow, FlowDone done = {});

// Opens the new-game dialog, with white shown to move while it is open; begun runs once the
// player has begun a game and the dialog has gone.
void OpenNewGameDialog(GameFlow& flow, FlowDone begun);

// The dialog's Begin: sets the game up from the player's choices. In setup mode the board stays
// as composed; otherwise the side that moves first holds (4,4) and (5,5). Against the computer,
// the computer's opening move is posted when it starts.
void BeginGame(GameState& g, GameWindow& window, GameControls& controls,
               const NewGameChoice& choice);

// A fresh game from any state: the Game menu back to play, the setup board and the tutor
// closed, a new game from the dialog, and the safety copy deleted; then done.
void FreshGame(GameFlow& flow, FlowDone done = {});

// Whether the game on the board may be replaced: at once after its end, else when the player
// answers OK to "This will end your current game.".
bool EndOfGameAgreed(GameFlow& flow);

// Game ▸ New: at once after the end of a game, else once the player confirms.
void NewGameClick(GameFlow& flow);

}  // namespace discora

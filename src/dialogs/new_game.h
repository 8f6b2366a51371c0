#pragma once

#include <QString>

#include "core/game_controls.h"
#include "core/game_state.h"
#include "core/game_window.h"
#include "platform/services.h"

class QWidget;

namespace discora {

class Form1;

// What the new-game dialog works on: the game, the game window and the backdrop.
struct NewGameHost {
    GameState& g;
    GameWindow& window;
    GameControls& controls;
    Services& services;
    Form1& backdrop;
    QWidget* gameWindow;
    QString quitCaption;  // the caption of the dialog's quit button
};

// Starts a new game: the state back to its starting values, an empty board, the new-game
// dialog, and then the board and the scores drawn.
void ResetGame(const NewGameHost& host);

// Opens the new-game dialog with the game window minimised and returns once it has closed.
void ShowNewGameDialog(const NewGameHost& host);

}  // namespace discora

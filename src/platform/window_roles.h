#pragma once

class QWidget;

namespace discora {

// The roles the program's windows play on the desktop, told to the window manager.

// The full-screen backdrop: below every window of the program, out of the task bar and pager.
// Call before the backdrop is first shown.
void MakeBackdrop(QWidget* backdrop);

// A window of the program (the game window, a dialog) that always stays above the backdrop,
// whatever the player clicks. Call before the window is first shown.
void StandOnBackdrop(QWidget* window, QWidget* backdrop);

// Gives the keyboard focus back to window once a modal box or dialog over it has closed, with or
// without a window manager.
void ReturnFocus(QWidget* window);

}  // namespace discora

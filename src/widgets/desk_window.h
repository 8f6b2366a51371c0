#pragma once

#include <QMargins>
#include <QWidget>

#include "platform/window_frame.h"

namespace discora {

// The game has one top-level window, the full-screen backdrop: the desk. Every window of the
// game but the message boxes, the file dialogs and the help stands on it as a child widget, at
// the place its layout gives in screen coordinates. Their stacking and their keys are then the
// game's own, the same under any window manager or compositor.

// A window on the desk in a frame of its own. Its controls are laid out in client(), at their
// design places; the frame around them shows the window's title.
class DeskWindow : public QWidget {
    Q_OBJECT
  public:
    DeskWindow(QWidget* desk, FrameLook look);

    QWidget* client() const { return client_; }
    // Gives the content its design size; the window is that size plus the frame.
    void SetClientSize(const QSize& size);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;
    // Escape on a window that never takes the keys gives them back to the window it serves.
    void keyPressEvent(QKeyEvent* event) override;

  private:
    FrameLook look_;
    QWidget* client_ = nullptr;
};

// Whether `window` on the desk takes the keys when the player clicks it: through itself, its
// focus proxy or one of its controls. The setup board and the tutor do not: they never take the
// keys from the game window, yet their buttons can be reached with Tab from it.
bool WindowTakesKeys(const QWidget* window);

// Makes the tool windows on the desk (the windows that never take the keys) part of `window`'s
// Tab order: Tab goes from its controls on to theirs and back. The game window is such a window.
void ShareTabOrderWithToolWindows(QWidget* window);

// Moves the keys to the next (forward) or previous control in the Tab order of the window on
// `desk` that holds them: its own controls only, or, for a window that shares its Tab order with
// the tool windows, its controls and theirs. Returns false when the keys are not on the desk.
bool MoveFocusOnDesk(QWidget* desk, bool forward);

// Gives the keyboard to `window` on the desk: to its focus proxy, or to the first of its
// controls that takes the focus. The desk becomes the active window.
void GiveKeysTo(QWidget* window);

// Shows a tool window on the desk above the other windows there, without taking the keys from
// the window the player is using.
void ShowAboveWithoutKeys(QWidget* window);

// While `window` is open it stands alone on the desk: every other window there is put out of
// sight, and those come back once `window` is hidden or gone.
void StandAlone(QWidget* window);

// Centres `window` on the screen. On the desk the screen's coordinates are the desk's; a window
// of its own (in a test) is centred on the primary screen.
void MoveToScreenCentre(QWidget* window);

// The screen's area that `window` stands in: the desk, or for a window of its own the primary
// screen.
QRect ScreenArea(const QWidget* window);

// Moves `window` to `topLeft` as far as the screen allows: it stays wholly on the screen where it
// fits, else its top left corner is on it.
void MoveOnScreen(QWidget* window, QPoint topLeft);
// Moves `window`, whose size may have changed, so that its centre stays where the centre of
// `before` was, as far as the screen allows. A change there and back puts it back exactly.
void MoveKeepingCentre(QWidget* window, const QRect& before);

// After `window` on the desk changed from `before` to its present geometry, the other windows
// that stand on the desk keep their places beside it: each keeps its distance to the nearer of
// the window's left and right edges, and to the nearer of its top and bottom edges, and stays on
// the screen.
void KeepOtherWindowsBeside(QWidget* window, const QRect& before);

// The window on the desk that `widget` belongs to (the desk's child that holds it); null when
// `widget` is not on a desk.
QWidget* DeskWindowOf(QWidget* widget);

}  // namespace discora

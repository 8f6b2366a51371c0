#pragma once

class QWidget;

namespace discora::desktop {

// What the program tells the X11 window manager about its top-level windows. Every function
// here acts only when Qt runs on its "xcb" platform and does nothing elsewhere (offscreen,
// Wayland), so the callers need no checks of their own.
//
// The marks that the window manager reads when a window is mapped are written again before each
// show: a window manager drops _NET_WM_STATE when a window is withdrawn, and Qt rewrites
// WM_TRANSIENT_FOR on every show. A helper may be called before or after the first show.

// True when Qt draws through an X server.
bool OnX11();

// True when an EWMH window manager runs on the X display: the root window's
// _NET_SUPPORTING_WM_CHECK names a window that names itself. False off X11.
bool WindowManagerRunning();

// Marks the full-screen backdrop: below every other window (_NET_WM_STATE_BELOW), out of the
// task bar and the pager (_NET_WM_STATE_SKIP_TASKBAR, _SKIP_PAGER), and never offered the
// keyboard focus by the window manager (WM_TAKE_FOCUS withdrawn from WM_PROTOCOLS; the widget
// should also carry Qt::WindowDoesNotAcceptFocus).
void MarkAsBackdrop(QWidget* backdrop);

// Makes `window` transient for `owner` (WM_TRANSIENT_FOR), so that the window manager keeps it
// above its owner whatever the player clicks and whichever of them holds the focus. Works for
// plain windows (which Qt never marks transient) as well as dialogs. Passing a null owner
// removes the link.
void KeepAbove(QWidget* window, QWidget* owner);

// Asks for a frame that is a plain border: no title bar, hence no minimise, maximise or close
// button even where the window manager ignores the Motif function bits (openbox does). The
// window can still be moved, and a close request from the keyboard (Alt+F4) still arrives as a
// close event.
void UseBorderOnlyFrame(QWidget* window);

// Gives the keyboard focus back to `window`, e.g. after a modal box or file dialog closed:
// raises and activates it, and where no window manager runs, sets the X input focus on it
// directly (an X server without a window manager hands the focus to the root window when the
// focused window closes, and Qt then has no active window).
void ReturnFocus(QWidget* window);

}  // namespace discora::desktop

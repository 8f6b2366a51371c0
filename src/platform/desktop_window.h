#pragma once

class QWidget;

namespace discora::desktop {

// Gives the keyboard back to `widget` once a box or file dialog in front of its window has
// closed: activates the window and puts the focus on `widget` (or its focus proxy) when it is a
// window's child. An X server without a window manager hands the focus to the root window when
// the focused window closes; there the X input focus is set on the window directly.
void ReturnFocus(QWidget* widget);

// Names every window the program makes from now on after the desktop entry `appId` (its name
// without ".desktop"), as Wayland's app id names them: on X11 WM_CLASS gets it as both instance
// and class, so that docks and task bars pair the windows with their launcher whichever way they
// match. Elsewhere the app id given to Qt does this.
void NameWindowsAfterDesktopEntry(const char* appId);

// Readies a large top-level window that has just been shown for its first paint. On X11 its
// buffer is made now, at the window's size, and its pages are mapped on a thread of their own
// while the rest of the start-up goes on, so that the first paint does not take a fault for
// every page; and the server's Expose that comes with the window's mapping is left out, since
// the repaint that Qt makes for the mapping sends the whole window after it anyway: a second
// copy of a full-screen buffer costs the server as much as the first. Elsewhere nothing.
void PrepareFirstPaint(QWidget* window);

}  // namespace discora::desktop

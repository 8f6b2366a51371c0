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

}  // namespace discora::desktop

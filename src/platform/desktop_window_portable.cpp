// The window helpers where Qt does not draw through X11: the window manager's marks do not
// exist there, and giving the focus back is Qt's own activation.
#include <QWidget>

#include "platform/desktop_window.h"

namespace discora::desktop {

bool OnX11() {
    return false;
}

bool WindowManagerRunning() {
    return false;
}

void MarkAsBackdrop(QWidget*) {}

void KeepAbove(QWidget*, QWidget*) {}

void UseBorderOnlyFrame(QWidget*) {}

void ReturnFocus(QWidget* window) {
    if (!window) return;
    window = window->window();
    if (!window->isVisible()) return;
    window->raise();
    window->activateWindow();
}

}  // namespace discora::desktop

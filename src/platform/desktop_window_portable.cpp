// Giving the focus back where Qt does not draw through X11: Qt's own activation.
#include <QWidget>

#include "platform/desktop_window.h"

namespace discora::desktop {

void ReturnFocus(QWidget* widget) {
    if (!widget || !widget->isVisible()) return;
    widget->window()->activateWindow();
    if (!widget->isWindow()) widget->setFocus(Qt::ActiveWindowFocusReason);
}

void NameWindowsAfterDesktopEntry(const char*) {}

void PrepareFirstPaint(QWidget*) {}

}  // namespace discora::desktop

/*
 * Gives windows their flags, stacking parent and focus through Qt.
 */
#include "platform/window_roles.h"

#include <QWidget>
#include <QWindow>

namespace discora {

void MakeBackdrop(QWidget* backdrop) {
    backdrop->setWindowFlags(Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnBottomHint |
                             Qt::WindowDoesNotAcceptFocus);
}

void StandOnBackdrop(QWidget* window, QWidget* backdrop) {
    // Asking for the id creates the native window; before that windowHandle may be null, and the
    // next call uses both handles.
    window->winId();
    backdrop->winId();
    window->windowHandle()->setTransientParent(backdrop->windowHandle());
}

void ReturnFocus(QWidget* window) {
    if (!window || !window->isVisible()) return;
    window->activateWindow();
}

}  // namespace discora

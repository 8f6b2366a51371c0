#pragma once

#include <QApplication>
#include <QWidget>

namespace discora {

// The open window of the given kind, on the desk or of its own; null when none is open.
template <typename Window>
Window* OpenWindow() {
    for (QWidget* w : QApplication::allWidgets())
        if (auto* window = qobject_cast<Window*>(w); window && window->isVisible()) return window;
    return nullptr;
}

}  // namespace discora

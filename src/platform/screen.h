#pragma once

#include <QSize>

class QWidget;

namespace discora {

// The primary screen's size in twips (15 to a logical pixel).
QSize ScreenSizeTwips();

// Shows a small tool window above every other window without taking the focus from the window
// the player is using.
void ShowTopmostWithoutFocus(QWidget* window);

}  // namespace discora

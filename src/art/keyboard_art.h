#pragma once

// The pictures of the keyboard settings dialog, drawn in code like every other picture: each is
// a pure function of its logical size and the device pixel ratio.

#include <QPixmap>
#include <QSize>

namespace discora::art {

// The four movement keys and an Enter key seen from above, as a small keyboard.
QPixmap KeyboardPicture(QSize size, qreal dpr);

// The direction shown between the four key boxes: 0 none (a plain cross of four arrows),
// 1 up, 2 down, 3 right, 4 left (that arrow lit). Values outside 0..4 draw as 0.
QPixmap DirectionPicture(int direction, int size, qreal dpr);

}  // namespace discora::art

#pragma once

#include <QPainter>
#include <QRectF>

namespace discora::art {

// Marks painted over a square's picture, sized to the square so that they are sharp at every
// scale: a gold stud on the counter last placed, a faint ring on a square that may be played.
void PaintLastMoveMark(QPainter& painter, const QRectF& square);
void PaintLegalMoveMark(QPainter& painter, const QRectF& square);

}  // namespace discora::art

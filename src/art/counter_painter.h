#pragma once

#include <QRectF>

class QPainter;

namespace discora::art::detail {

// Paints a counter, white on one face and black on the other, lying on `square` and turned
// by `turn_degrees` about its vertical axis: 0 shows the white face flat, 180 the black face
// flat, 90 the counter edge-on. A turning counter is lifted off the board and casts a wider,
// softer shadow.
void PaintCounter(QPainter& painter, const QRectF& square, qreal turn_degrees);

}  // namespace discora::art::detail

#pragma once

#include <QRectF>

class QPainter;

namespace discora::art::detail {

// A whole board in its dark frame with a game in progress on it, filling `area` (a square),
// for the backdrop.
void PaintBoardMotif(QPainter& painter, const QRectF& area);

}  // namespace discora::art::detail

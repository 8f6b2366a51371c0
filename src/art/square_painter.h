#pragma once

#include <QRectF>

class QPainter;

namespace discora::art::detail {

// The green felt of one board square with a faint bevel, filling `square` edge to edge.
void PaintSquare(QPainter& painter, const QRectF& square);

// The keyboard cursor's glowing yellow frame and tint, drawn over a square.
void PaintCursorFrame(QPainter& painter, const QRectF& square);

// The marker of the computer's chosen square or a suggestion: a ghost counter in a bright
// ring with a centre dot.
void PaintMoveMarker(QPainter& painter, const QRectF& square);

}  // namespace discora::art::detail

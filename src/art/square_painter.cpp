/*
 * Paints one board square and the two highlights that can lie over it, straight onto the caller's
 * painter. The functions share no state and each restores the painter before it returns, so their
 * order alone decides what covers what: the felt fills the whole square and has to come before a
 * frame or marker. The highlights take their measures from the square's width, so they scale with
 * the board, while the bevel keeps a fixed width.
 */
#include "art/square_painter.h"

#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>

#include "art/palette.h"
#include "art/texture.h"

namespace discora::art::detail {
namespace {

// The colour comes by value, so a palette constant passed in keeps its own alpha.
QColor WithAlpha(QColor colour, int alpha) {
    colour.setAlpha(alpha);
    return colour;
}

}  // namespace

void PaintSquare(QPainter& painter, const QRectF& square) {
    painter.save();
    QLinearGradient felt(square.topLeft(), square.bottomRight());
    felt.setColorAt(0.0, palette::kBoardGreenLight);
    felt.setColorAt(0.5, palette::kBoardGreen);
    felt.setColorAt(1.0, palette::kBoardGreenDark);
    painter.fillRect(square, felt);
    PaintTexture(painter, square, FeltTile());

    // One logical pixel of light along the top and left, shade along the bottom and right:
    // the squares read as slightly raised tiles between the black gaps.
    const qreal edge = 1.0;
    painter.fillRect(QRectF(square.left(), square.top(), square.width(), edge),
                     palette::kBevelLight);
    painter.fillRect(QRectF(square.left(), square.top() + edge, edge, square.height() - edge),
                     palette::kBevelLight);
    painter.fillRect(QRectF(square.left(), square.bottom() - edge, square.width(), edge),
                     palette::kBevelDark);
    // This strip leaves out a unit at both ends, so the top right corner stays light and the
    // bottom right one is not shaded twice.
    painter.fillRect(
        QRectF(square.right() - edge, square.top() + edge, edge, square.height() - 2 * edge),
        palette::kBevelDark);
    painter.restore();
}

void PaintCursorFrame(QPainter& painter, const QRectF& square) {
    const qreal size = square.width();
    painter.save();

    // The corners lie at about 0.71 of the size from the centre, just inside the radius of 0.72,
    // so the tint is strongest there and the middle stays clear.
    QRadialGradient tint(square.center(), size * 0.72);
    tint.setColorAt(0.0, WithAlpha(palette::kCursorGlow, 0));
    tint.setColorAt(0.55, WithAlpha(palette::kCursorGlow, 20));
    tint.setColorAt(1.0, WithAlpha(palette::kCursorGlow, 95));
    painter.fillRect(square, tint);

    // The inset is half the widest stroke below: on a square of 100 the frame runs 7.5 inside the
    // edge, and the stroke of 15 just reaches the edge without spilling onto the neighbours.
    const qreal inset = size * 0.075;
    const QRectF frame = square.adjusted(inset, inset, -inset, -inset);
    const qreal corner = size * 0.12;
    painter.setBrush(Qt::NoBrush);
    // A wide faint stroke under a narrow bright one gives the glow.
    painter.setPen(QPen(WithAlpha(palette::kCursorGlow, 70), size * 0.15));
    painter.drawRoundedRect(frame, corner, corner);
    painter.setPen(QPen(WithAlpha(palette::kCursorGlow, 170), size * 0.085));
    painter.drawRoundedRect(frame, corner, corner);
    painter.setPen(QPen(palette::kCursorCore, size * 0.038));
    painter.drawRoundedRect(frame, corner, corner);
    painter.restore();
}

void PaintMoveMarker(QPainter& painter, const QRectF& square) {
    const qreal size = square.width();
    const QPointF centre = square.center();
    painter.save();

    // The last stop is fully transparent at the disc's own radius, so the ghost has no hard rim.
    QRadialGradient ghost(centre, size * 0.44);
    ghost.setColorAt(0.0, WithAlpha(palette::kMarkerRing, 85));
    ghost.setColorAt(0.55, WithAlpha(palette::kMarkerGlow, 45));
    ghost.setColorAt(0.8, WithAlpha(palette::kMarkerGlow, 70));
    ghost.setColorAt(1.0, WithAlpha(palette::kMarkerGlow, 0));
    painter.setPen(Qt::NoPen);
    painter.setBrush(ghost);
    painter.drawEllipse(centre, size * 0.44, size * 0.44);

    // Without this the ghost gradient would fill the disc again under each ring.
    painter.setBrush(Qt::NoBrush);
    const qreal ring = size * 0.33;
    // On a square of 100 this soft band covers radii 27 to 39, and the bright ring of 4.5 runs
    // along its middle.
    painter.setPen(QPen(WithAlpha(palette::kMarkerGlow, 90), size * 0.12));
    painter.drawEllipse(centre, ring, ring);
    painter.setPen(QPen(WithAlpha(palette::kMarkerRing, 235), size * 0.045));
    painter.drawEllipse(centre, ring, ring);
    painter.setPen(QPen(WithAlpha(palette::kMarkerRing, 120), size * 0.028));
    painter.drawEllipse(centre, size * 0.19, size * 0.19);

    // The dot is filled without a pen, as the last ring's stroke would widen it.
    painter.setPen(Qt::NoPen);
    painter.setBrush(palette::kMarkerRing);
    painter.drawEllipse(centre, size * 0.065, size * 0.065);
    painter.restore();
}

}  // namespace discora::art::detail

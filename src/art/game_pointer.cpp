// The mouse pointer: a white arrow carrying a small counter, half white and half black.

#include <QGuiApplication>
#include <QPainter>
#include <QPainterPath>

#include "art/artwork.h"
#include "art/canvas.h"

namespace discora::art {
namespace {

// The shapes below are laid out by hand in a grid of this size, so changing it does not scale
// them.
constexpr int kPointerSize = 32;
// The arrow's tip, which is also the hot spot, in logical pixels.
constexpr QPointF kTip(1.0, 1.0);

// Runs from the tip down the left edge, round the tail and back along the right wing. Only the
// first point follows kTip; if the tip moves, the others must be moved by hand.
QPainterPath ArrowOutline() {
    QPainterPath arrow;
    arrow.moveTo(kTip);
    arrow.lineTo(1.0, 21.0);
    arrow.lineTo(6.0, 16.5);
    arrow.lineTo(9.5, 24.0);
    arrow.lineTo(13.0, 22.5);
    arrow.lineTo(9.5, 15.0);
    arrow.lineTo(16.0, 15.0);
    arrow.closeSubpath();
    return arrow;
}

void PaintTinyCounter(QPainter& painter, QPointF centre, qreal radius) {
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 0, 0, 90));
    painter.drawEllipse(centre + QPointF(0.8, 1.2), radius, radius);
    const QRectF disc(centre - QPointF(radius, radius), QSizeF(2 * radius, 2 * radius));
    painter.setBrush(QColor(248, 248, 242));
    // Pie angles count in sixteenths of a degree, anticlockwise from three o'clock. White covers
    // 45 to 225 degrees, the upper left half, and black the rest.
    painter.drawPie(disc, 45 * 16, 180 * 16);
    painter.setBrush(QColor(24, 24, 28));
    painter.drawPie(disc, 225 * 16, 180 * 16);
    painter.setBrush(Qt::NoBrush);
    // The outline comes last, over the rims of both halves.
    painter.setPen(QPen(QColor(0, 0, 0), 1.0));
    painter.drawEllipse(centre, radius, radius);
}

}  // namespace

QCursor GamePointer() {
    // Without an application object there is no ratio to ask for, and 1 is used.
    const qreal dpr = qGuiApp ? qGuiApp->devicePixelRatio() : 1.0;
    QPixmap pixmap = detail::BlankPixmap(QSizeF(kPointerSize, kPointerSize), dpr);
    QPainter painter(&pixmap);
    detail::PrepareForArt(painter);

    const QPainterPath arrow = ArrowOutline();
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 0, 0, 70));
    painter.drawPath(arrow.translated(1.2, 1.6));
    painter.setPen(QPen(Qt::black, 1.2, Qt::SolidLine, Qt::RoundCap, Qt::MiterJoin));
    painter.setBrush(Qt::white);
    painter.drawPath(arrow);

    // The disc ends at 28 across and 30 down, and its shadow at 31.2 down, just inside the 32
    // pixel square.
    PaintTinyCounter(painter, QPointF(21.5, 23.5), 6.5);
    // Painting ends here, before the cursor takes the pixmap, so no painter is still active on it.
    painter.end();
    return QCursor(pixmap, static_cast<int>(kTip.x()), static_cast<int>(kTip.y()));
}

}  // namespace discora::art

// The program's icon: a rounded tile of green board with the four counters of the opening.

#include <QLinearGradient>
#include <QPainter>

#include "art/artwork.h"
#include "art/canvas.h"
#include "art/counter_painter.h"
#include "art/palette.h"

namespace discora::art {
namespace {

QPixmap IconTile(int side) {
    QPixmap pixmap = detail::BlankPixmap(QSizeF(side, side), 1.0);
    QPainter painter(&pixmap);
    detail::PrepareForArt(painter);
    const qreal s = side;
    const QRectF tile(s * 0.03, s * 0.03, s * 0.94, s * 0.94);
    const qreal corner = s * 0.18;

    QLinearGradient felt(tile.topLeft(), tile.bottomRight());
    felt.setColorAt(0.0, QColor(20, 160, 30));
    felt.setColorAt(0.5, palette::kBoardGreen);
    felt.setColorAt(1.0, QColor(0, 80, 0));
    painter.setPen(QPen(QColor(0, 30, 0), std::max(1.0, s * 0.03)));
    painter.setBrush(felt);
    painter.drawRoundedRect(tile, corner, corner);

    // The black lines between the four squares, with a marker dot where they cross.
    const QPointF middle = tile.center();
    const qreal line = std::max(1.0, s * 0.035);
    painter.fillRect(
        QRectF(middle.x() - line / 2, tile.top() + s * 0.04, line, tile.height() - s * 0.08),
        QColor(0, 0, 0, 200));
    painter.fillRect(
        QRectF(tile.left() + s * 0.04, middle.y() - line / 2, tile.width() - s * 0.08, line),
        QColor(0, 0, 0, 200));

    const qreal cell = tile.width() / 2;
    for (int n = 0; n < 4; ++n) {
        const int col = n % 2;
        const int row = n / 2;
        const QRectF square(tile.left() + col * cell, tile.top() + row * cell, cell, cell);
        detail::PaintCounter(painter, square.adjusted(-s * 0.02, -s * 0.02, s * 0.02, s * 0.02),
                             col == row ? 0.0 : 180.0);
    }
    return pixmap;
}

}  // namespace

QIcon ProgramIcon() {
    QIcon icon;
    for (int side : {16, 24, 32, 48, 64, 128, 256}) icon.addPixmap(IconTile(side));
    return icon;
}

}  // namespace discora::art

// The saved games' icon, for file managers: a sheet of paper with a folded corner and a small
// board of four counters on it, so that it reads as a document of the game.

#include <QPainter>
#include <QPainterPath>

#include "art/artwork.h"
#include "art/canvas.h"
#include "art/counter_painter.h"
#include "art/palette.h"

namespace discora::art {
namespace {

// Every measure is a fraction of the side, so each icon size is drawn afresh at a ratio of 1.0 and
// not scaled from another.
QPixmap SheetWithBoard(int side) {
    QPixmap pixmap = detail::BlankPixmap(QSizeF(side, side), 1.0);
    QPainter painter(&pixmap);
    detail::PrepareForArt(painter);
    const qreal s = side;
    const QRectF sheet(s * 0.14, s * 0.04, s * 0.72, s * 0.92);
    const qreal fold = s * 0.2;

    QPainterPath page;
    page.moveTo(sheet.topLeft());
    page.lineTo(sheet.right() - fold, sheet.top());
    page.lineTo(sheet.right(), sheet.top() + fold);
    page.lineTo(sheet.bottomRight());
    page.lineTo(sheet.bottomLeft());
    page.closeSubpath();
    // The floor of one pixel keeps the outline visible on small icons: at 16 the fraction gives
    // 0.4, at 48 it gives 1.2.
    painter.setPen(QPen(QColor(90, 90, 90), std::max(1.0, s * 0.025)));
    painter.setBrush(QColor(250, 250, 245));
    painter.drawPath(page);
    // The path stays open, so the pen draws just the two inner edges of the flap, while the fill
    // closes it along the diagonal that the page has already outlined.
    QPainterPath corner;
    corner.moveTo(sheet.right() - fold, sheet.top());
    corner.lineTo(sheet.right() - fold, sheet.top() + fold);
    corner.lineTo(sheet.right(), sheet.top() + fold);
    painter.setBrush(QColor(215, 215, 205));
    painter.drawPath(corner);

    const qreal boardSide = sheet.width() * 0.74;
    // The board spans about 0.36 to 0.90 of the height, clear of the fold, which ends at 0.24.
    const QRectF board(sheet.center().x() - boardSide / 2, sheet.bottom() - boardSide * 1.12,
                       boardSide, boardSide);
    painter.setPen(QPen(QColor(0, 30, 0), std::max(1.0, s * 0.02)));
    painter.setBrush(palette::kBoardGreen);
    painter.drawRect(board);
    const qreal cell = boardSide / 2;
    for (int n = 0; n < 4; ++n) {
        const QRectF square(board.left() + (n % 2) * cell, board.top() + (n / 2) * cell, cell,
                            cell);
        // Column equals row for n = 0 and 3, so the diagonals get opposite turns.
        detail::PaintCounter(painter, square.adjusted(s * 0.01, s * 0.01, -s * 0.01, -s * 0.01),
                             n % 2 == n / 2 ? 0.0 : 180.0);
    }
    return pixmap;
}

}  // namespace

QIcon SavedGameIcon() {
    QIcon icon;
    for (int side : {16, 24, 32, 48, 64, 128, 256}) icon.addPixmap(SheetWithBoard(side));
    return icon;
}

}  // namespace discora::art

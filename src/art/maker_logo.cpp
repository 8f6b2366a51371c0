/*
 * Paints the logo from left to right: two overlapping counters by way of PaintCounter, then gold
 * letters in the width that remains. The layout follows from the height and the counters' side,
 * and the finished pixmap is cached by size and pixel ratio.
 */
#include "art/maker_logo.h"

#include <QFont>
#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <algorithm>

#include "art/canvas.h"
#include "art/counter_painter.h"
#include "art/palette.h"

namespace discora::art {

QPixmap MakerLogo(QSize size, qreal dpr) {
    const QSize logical(std::max(size.width(), 1), std::max(size.height(), 1));
    const QString key = QStringLiteral("discora-art/maker/%1x%2/%3")
                            .arg(logical.width())
                            .arg(logical.height())
                            .arg(dpr);
    return detail::CachedPixmap(key, [=] {
        QPixmap pixmap = detail::BlankPixmap(QSizeF(logical), dpr);
        QPainter painter(&pixmap);
        detail::PrepareForArt(painter);
        const qreal w = logical.width();
        const qreal h = logical.height();
        painter.fillRect(QRectF(0, 0, w, h), palette::kBoardGreen);

        // For 200 by 100 the width decides: the side is 60, and the first counter's square runs
        // from 12 to 72.
        const qreal side = std::min(h * 0.7, w * 0.3);
        const QRectF first(h * 0.12, (h - side) / 2, side, side);
        detail::PaintCounter(painter, first, 0.0);
        // Painted second, so it overlaps the first; at 120 degrees its black face is the near one.
        detail::PaintCounter(painter, first.translated(side * 0.55, 0), 120.0);

        // In the same example the letters get 111 to 194, clear of the second counter's square,
        // which ends at 105.
        const QRectF letters(first.right() + side * 0.65, 0, w - first.right() - side * 0.75, h);
        QFont font("serif");
        font.setBold(true);
        // As large as fits the room beside the counters.
        for (int pixels = std::max(1, static_cast<int>(h * 0.5)); pixels > 1; --pixels) {
            // Tries sizes downwards from half the height, one pixel at a time. If none fits, the
            // last one tried, 2, stays.
            font.setPixelSize(pixels);
            if (QFontMetricsF(font).horizontalAdvance("DW") <= letters.width()) break;
        }
        painter.setFont(font);
        QLinearGradient gold(0, h * 0.2, 0, h * 0.8);
        gold.setColorAt(0.0, palette::kGoldLight);
        gold.setColorAt(1.0, palette::kGoldDark);
        painter.setPen(QPen(QBrush(gold), 1));
        painter.drawText(letters, Qt::AlignCenter, "DW");
        return pixmap;
    });
}

}  // namespace discora::art

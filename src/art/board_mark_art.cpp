/*
 * Both marks are painted straight onto the caller's painter, over whatever the square already
 * shows. Each takes the centre and the shorter side of the given rectangle and scales its measures
 * from that side, so an oblong rectangle still gets a round mark. Save and restore bracket the
 * work, leaving the caller's pen, brush and hints as they were.
 */
#include "art/board_mark_art.h"

#include <QRadialGradient>
#include <algorithm>

#include "art/palette.h"

namespace discora::art {

void PaintLastMoveMark(QPainter& painter, const QRectF& square) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const QPointF centre = square.center();
    const qreal side = std::min(square.width(), square.height());
    {
        const qreal r = side * 0.12;
        QRadialGradient stud(centre - QPointF(r / 3, r / 3), r * 1.4);
        stud.setColorAt(0, palette::kGoldLight);
        stud.setColorAt(0.6, palette::kGold);
        stud.setColorAt(1, palette::kGoldDark);
        painter.setBrush(stud);
        // The outline is never thinner than one logical unit: a side of 42 gives 0.875, raised to
        // 1.
        painter.setPen(QPen(palette::kGoldOutline, std::max<qreal>(1.0, side / 48)));
        painter.drawEllipse(centre, r, r);
    }
    painter.restore();
}

void PaintLegalMoveMark(QPainter& painter, const QRectF& square) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const QPointF centre = square.center();
    const qreal side = std::min(square.width(), square.height());
    {
        QColor ring = palette::kMarkerGlow;
        ring.setAlpha(120);
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(ring, std::max<qreal>(1.0, side / 18)));
        const qreal r = side * 0.2;
        painter.drawEllipse(centre, r, r);
    }
    painter.restore();
}

}  // namespace discora::art

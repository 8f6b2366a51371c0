// The paper the dialogs are printed on: light enough for black and maroon text, with a
// warm grain, darker edges and a faint double border.

#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>
#include <algorithm>
#include <cmath>

#include "art/artwork.h"
#include "art/canvas.h"
#include "art/palette.h"
#include "art/texture.h"

namespace discora::art {
namespace {

// The colour comes in by value, so the shared palette constants keep their own alpha.
QColor WithAlpha(QColor colour, int alpha) {
    colour.setAlpha(alpha);
    return colour;
}

// Two faint rings in the lower right corner, like the marks counters leave on paper.
void PaintWatermark(QPainter& painter, const QRectF& area) {
    // Measured from the shorter side: an area of 400 by 300 gives a radius of 66 and a first
    // centre near (324, 237). That ring ends at about 303, so the bottom edge cuts it slightly.
    const qreal radius = std::min(area.width(), area.height()) * 0.22;
    const QPointF first(area.right() - radius * 1.15, area.bottom() - radius * 0.95);
    painter.save();
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(WithAlpha(palette::kParchmentBurn, 26), radius * 0.09));
    painter.drawEllipse(first, radius, radius);
    painter.setPen(QPen(WithAlpha(palette::kParchmentBurn, 16), radius * 0.05));
    painter.drawEllipse(first, radius * 0.7, radius * 0.7);
    painter.setPen(QPen(WithAlpha(palette::kParchmentBurn, 18), radius * 0.07));
    // The second mark lies to the left and lower, close enough to cross the first: their centres
    // are about 1.33 radii apart, while their radii add up to 1.8.
    painter.drawEllipse(first + QPointF(-radius * 1.25, radius * 0.45), radius * 0.8, radius * 0.8);
    painter.restore();
}

void PaintBorder(QPainter& painter, const QRectF& area) {
    // A shorter side of 300 gives a unit of 2.5, so the lines lie 7.5 and 13.75 from the edge.
    // Sides below 120 keep a unit of 1 and sides above 480 a unit of 4.
    const qreal unit = std::clamp(std::min(area.width(), area.height()) / 120.0, 1.0, 4.0);
    painter.save();
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(WithAlpha(palette::kMaroon, 110), unit));
    painter.drawRect(area.adjusted(3 * unit, 3 * unit, -3 * unit, -3 * unit));
    painter.setPen(QPen(WithAlpha(palette::kMaroon, 60), unit * 0.6));
    painter.drawRect(area.adjusted(5.5 * unit, 5.5 * unit, -5.5 * unit, -5.5 * unit));
    painter.restore();
}

}  // namespace

QPixmap DialogBackground(QSize size, qreal dpr) {
    // An empty size becomes one pixel, so there is a pixmap to paint on.
    const QSizeF logical(std::max(size.width(), 1), std::max(size.height(), 1));
    // The key names everything the drawing depends on; anything new that changes the picture must
    // join it, or a cached picture of another kind would be returned.
    const QString key = QStringLiteral("discora-art/paper/%1x%2/%3")
                            .arg(logical.width())
                            .arg(logical.height())
                            .arg(dpr);
    return detail::CachedPixmap(key, [&] {
        QPixmap pixmap = detail::BlankPixmap(logical, dpr);
        QPainter painter(&pixmap);
        detail::PrepareForArt(painter);
        const QRectF area(QPointF(0, 0), logical);

        QLinearGradient paper(area.topLeft(), area.bottomRight());
        paper.setColorAt(0.0, palette::kParchmentTop);
        paper.setColorAt(1.0, palette::kParchmentBottom);
        painter.fillRect(area, paper);
        detail::PaintTexture(painter, area, detail::PaperTile());

        // The corners lie at 0.5 of the diagonal, about 0.91 of this radius, so they reach an
        // alpha near 60 and not the full 80.
        QRadialGradient burn(area.center(), std::hypot(area.width(), area.height()) * 0.55);
        burn.setColorAt(0.0, WithAlpha(palette::kParchmentBurn, 0));
        burn.setColorAt(0.7, WithAlpha(palette::kParchmentBurn, 14));
        burn.setColorAt(1.0, WithAlpha(palette::kParchmentBurn, 80));
        painter.fillRect(area, burn);

        // The marks and the border follow the burn, so the darkened edges do not dull them.
        PaintWatermark(painter, area);
        PaintBorder(painter, area);
        return pixmap;
    });
}

}  // namespace discora::art

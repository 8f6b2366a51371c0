// The help button: a glossy green button in a gold ring with a white question mark.

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <algorithm>

#include "art/artwork.h"
#include "art/canvas.h"
#include "art/palette.h"
#include "art/title_painter.h"

namespace discora::art {

QPixmap HelpIcon(int size, qreal dpr) {
    // Zero and negative sizes draw as one pixel and share its cache entry.
    const int side = std::max(size, 1);
    return detail::CachedPixmap(QStringLiteral("discora-art/help/%1/%2").arg(side).arg(dpr), [=] {
        QPixmap pixmap = detail::BlankPixmap(QSizeF(side, side), dpr);
        QPainter painter(&pixmap);
        detail::PrepareForArt(painter);
        const qreal s = side;
        // Slightly above the middle, to leave room for the shadow: at size 100 the shadow's lower
        // edge falls at about 100.
        const QPointF centre(s * 0.5, s * 0.48);
        const qreal radius = s * 0.42;

        QRadialGradient shadow(centre + QPointF(s * 0.02, s * 0.05), radius * 1.12);
        // Inside the first stop the colour stays even, and the fade takes up the last fifth. The
        // ring covers most of the even part, so mainly the soft edge shows, below and to the
        // right.
        shadow.setColorAt(0.8, QColor(0, 0, 0, 110));
        shadow.setColorAt(1.0, QColor(0, 0, 0, 0));
        painter.setPen(Qt::NoPen);
        painter.setBrush(shadow);
        painter.drawEllipse(centre + QPointF(s * 0.02, s * 0.05), radius * 1.12, radius * 1.12);

        QLinearGradient ring(centre - QPointF(0, radius), centre + QPointF(0, radius));
        ring.setColorAt(0.0, palette::kGoldLight);
        ring.setColorAt(0.5, palette::kGold);
        ring.setColorAt(1.0, palette::kGoldDark);
        painter.setBrush(ring);
        painter.setPen(QPen(palette::kGoldOutline, s * 0.03));
        painter.drawEllipse(centre, radius, radius);

        // The button takes 0.8 of the radius, and the fifth left over shows as the gold ring.
        const qreal inner = radius * 0.8;
        QRadialGradient button(centre, inner * 1.15, centre - QPointF(inner * 0.3, inner * 0.45));
        button.setColorAt(0.0, QColor(60, 190, 90));
        button.setColorAt(0.6, QColor(0, 122, 20));
        button.setColorAt(1.0, QColor(0, 64, 10));
        painter.setBrush(button);
        painter.setPen(QPen(QColor(0, 40, 0, 180), s * 0.02));
        painter.drawEllipse(centre, inner, inner);

        QPainterPath mark;
        mark.addText(0, 0, detail::TitleFont(s * 0.58), QStringLiteral("?"));
        // The text was added with its baseline at the origin. Centring by the outline's own
        // bounds, not by font metrics, puts the visible glyph in the middle whatever font is used.
        mark.translate(centre - mark.boundingRect().center());
        // The button's green pen would otherwise outline the mark; no pen is set again, so the
        // gloss has no edge either.
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(0, 0, 0, 120));
        painter.drawPath(mark.translated(s * 0.02, s * 0.03));
        painter.setBrush(Qt::white);
        painter.drawPath(mark);

        // Painted last, so the shine lies over the mark as well. Its ellipse ends 0.06 of the
        // inner radius above the centre, which keeps it in the upper half.
        QRadialGradient gloss(centre - QPointF(0, inner * 0.5), inner * 0.75);
        gloss.setColorAt(0.0, QColor(255, 255, 255, 120));
        gloss.setColorAt(1.0, QColor(255, 255, 255, 0));
        painter.setBrush(gloss);
        painter.drawEllipse(centre - QPointF(0, inner * 0.48), inner * 0.72, inner * 0.42);
        return pixmap;
    });
}

}  // namespace discora::art

/*
 * Draws the keyboard settings pictures from two small helpers, one for a key and one for an arrow.
 * Both public functions build a cache key from their arguments and hand CachedPixmap a function
 * that paints the picture, with measures taken as fractions of the size asked for. DrawArrow
 * restores the painter, but DrawKey leaves its pen, brush and font changed, so code that draws
 * after it must set its own.
 */
#include "art/keyboard_art.h"

#include <QPainter>
#include <QPainterPath>

#include "art/canvas.h"

namespace discora::art {

namespace {

using detail::BlankPixmap;
using detail::CachedPixmap;
using detail::PrepareForArt;

const QColor kKeyFace(245, 240, 225);
const QColor kKeySide(150, 140, 120);
const QColor kInk(40, 40, 40);
const QColor kLit(255, 220, 0);

void DrawKey(QPainter& p, const QRectF& key, const QString& label) {
    p.setPen(Qt::NoPen);
    p.setBrush(kKeySide);
    p.drawRoundedRect(key, key.height() * 0.18, key.height() * 0.18);
    // The face is inset further at the bottom (0.16) than at the top (0.06), so more of the darker
    // side shows below and the key looks raised.
    const QRectF face = key.adjusted(key.width() * 0.08, key.height() * 0.06, -key.width() * 0.08,
                                     -key.height() * 0.16);
    p.setBrush(kKeyFace);
    p.drawRoundedRect(face, face.height() * 0.15, face.height() * 0.15);
    p.setPen(kInk);
    QFont font = p.font();
    font.setBold(true);
    // The floor of 4 keeps the pixel size positive, as QFont requires, even for a tiny key.
    font.setPixelSize(qMax(4, int(face.height() * 0.55)));
    p.setFont(font);
    p.drawText(face, Qt::AlignCenter, label);
}

// An arrow pointing up from the centre of a unit box, turned by angle degrees.
void DrawArrow(QPainter& p, QPointF centre, qreal length, qreal angle, const QColor& fill) {
    p.save();
    p.translate(centre);
    p.rotate(angle);
    QPainterPath arrow;
    // Serves as both the head's depth and half its width, so its edges slope at 45 degrees. The
    // shaft starts a quarter of the length from the centre, which leaves room for the dot in
    // DirectionPicture.
    const qreal w = length * 0.32;
    arrow.moveTo(0, -length);
    arrow.lineTo(w, -length + w);
    arrow.lineTo(w * 0.45, -length + w);
    arrow.lineTo(w * 0.45, -length * 0.25);
    arrow.lineTo(-w * 0.45, -length * 0.25);
    arrow.lineTo(-w * 0.45, -length + w);
    arrow.lineTo(-w, -length + w);
    arrow.closeSubpath();
    p.setPen(QPen(kInk, qMax(1.0, length * 0.06)));
    p.setBrush(fill);
    p.drawPath(arrow);
    p.restore();
}

}  // namespace

QPixmap KeyboardPicture(QSize size, qreal dpr) {
    const QString key =
        QString("discora-keyboard-%1x%2@%3").arg(size.width()).arg(size.height()).arg(dpr);
    return CachedPixmap(key, [size, dpr] {
        QPixmap pixmap = BlankPixmap(size, dpr);
        QPainter p(&pixmap);
        PrepareForArt(p);
        const qreal w = size.width(), h = size.height();
        p.setPen(QPen(kInk, 1));
        p.setBrush(QColor(70, 70, 75));
        p.drawRoundedRect(QRectF(0.5, 0.5, w - 1, h - 1), h * 0.1, h * 0.1);
        // Two rows of keys: W above A S D, with a tall Enter key at the right.
        const qreal pitch = w / 6.2, keyW = pitch * 0.92, keyH = h * 0.42, top = h * 0.06;
        DrawKey(p, QRectF(pitch * 1.25, top, keyW, keyH), "W");
        const char* lower[] = {"A", "S", "D"};
        for (int i = 0; i < 3; ++i)
            DrawKey(p, QRectF(pitch * (0.75 + i), top + keyH + h * 0.04, keyW, keyH), lower[i]);
        DrawKey(p, QRectF(pitch * 4.1, top, pitch * 1.9, keyH * 2 + h * 0.04),
                QString::fromUtf8("\u21b5"));
        return pixmap;
    });
}

QPixmap DirectionPicture(int direction, int size, qreal dpr) {
    // Done before the key is built, so out-of-range values share the cached picture of 0.
    if (direction < 0 || direction > 4) direction = 0;
    const QString key = QString("discora-direction-%1-%2@%3").arg(direction).arg(size).arg(dpr);
    return CachedPixmap(key, [direction, size, dpr] {
        QPixmap pixmap = BlankPixmap(QSizeF(size, size), dpr);
        QPainter p(&pixmap);
        PrepareForArt(p);
        const QPointF centre(size / 2.0, size / 2.0);
        // Angles for up, down, right and left, in the order of the direction numbers.
        const qreal angles[] = {0, 180, 90, 270};
        // Directions count from 1 and the table from 0, hence d - 1. Direction 0 matches no arrow,
        // so all four stay grey and the dot is lit instead.
        for (int d = 1; d <= 4; ++d)
            DrawArrow(p, centre, size * 0.46, angles[d - 1],
                      d == direction ? kLit : QColor(200, 200, 200));
        p.setPen(Qt::NoPen);
        p.setBrush(direction == 0 ? kLit : kInk);
        p.drawEllipse(centre, size * 0.08, size * 0.08);
        return pixmap;
    });
}

}  // namespace discora::art

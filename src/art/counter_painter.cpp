/*
 * Draws one counter as a stack of flat shapes whose positions follow from a single turn angle.
 * PaintCounter takes the angle's cosine for how wide the faces look and its sine for how far they
 * part and how high the counter rises, then paints from back to front: shadow, far half of the
 * body, near half, near face. The helpers share the painter and a Face record of colours but no
 * other state. Those that move or scale the painter restore it themselves, while PaintSlab leaves
 * its pen and brush set and relies on PaintCounter's outer save and restore.
 */
#include "art/counter_painter.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QtMath>
#include <cmath>

namespace discora::art::detail {
namespace {

// The colours of one side of the counter. Gloss and grooves are translucent, so they tint the body
// gradient beneath them instead of replacing it.
struct Face {
    QColor highlight, body, rim, side_light, side_dark;
    int gloss_alpha;
    QColor groove_dark, groove_light, outline;
};

const Face kWhiteFace{QColor(255, 255, 255), QColor(240, 239, 232),      QColor(192, 190, 180),
                      QColor(236, 235, 226), QColor(160, 158, 148),      170,
                      QColor(0, 0, 0, 34),   QColor(255, 255, 255, 190), QColor(60, 60, 50, 120)};
const Face kBlackFace{QColor(100, 102, 110), QColor(36, 37, 41),        QColor(6, 6, 8),
                      QColor(70, 70, 74),    QColor(10, 10, 12),        85,
                      QColor(0, 0, 0, 140),  QColor(255, 255, 255, 34), QColor(0, 0, 0, 200)};

// The part of the counter's body between two parallel cross-sections of radius `radius_y`,
// squeezed horizontally to `half_width`: two ellipses and the band joining them.
QPainterPath BodySlab(QPointF from, QPointF to, qreal half_width, qreal radius_y) {
    // Both centres must have the same y, because the band takes its top from `from` alone.
    QPainterPath slab;
    slab.addEllipse(from, half_width, radius_y);
    slab.addEllipse(to, half_width, radius_y);
    // Either centre may be the left one: the halves swap sides when the sine changes sign. Sorting
    // keeps the band's width from going negative.
    const qreal left = std::min(from.x(), to.x());
    const qreal right = std::max(from.x(), to.x());
    slab.addRect(QRectF(left, from.y() - radius_y, right - left, 2 * radius_y));
    return slab.simplified();
}

void PaintSlab(QPainter& painter, const QPainterPath& slab, const Face& face) {
    const QRectF box = slab.boundingRect();
    QLinearGradient shade(box.topLeft(), box.bottomRight());
    shade.setColorAt(0.0, face.side_light);
    shade.setColorAt(1.0, face.side_dark);
    painter.setPen(QPen(face.outline, box.height() * 0.012));
    painter.setBrush(shade);
    painter.drawPath(slab);
}

// The visible face, drawn round and then squeezed to `squeeze` of its width.
void PaintFace(QPainter& painter, QPointF centre, qreal radius, qreal squeeze, const Face& face) {
    // From here on the face is a plain circle about the origin. The scale narrows strokes,
    // gradients and gloss together, so they foreshorten as one; it must not be zero, which
    // PaintCounter ensures by its threshold.
    painter.save();
    painter.translate(centre);
    painter.scale(squeeze, 1.0);

    // The focal point sits up and to the left, which makes the light seem to fall from there. The
    // gradient ends at 1.2 radii, outside the disc, so the edge stops short of the full rim
    // colour.
    QRadialGradient body(QPointF(0, 0), radius * 1.2, QPointF(-radius * 0.38, -radius * 0.42));
    body.setColorAt(0.0, face.highlight);
    body.setColorAt(0.5, face.body);
    body.setColorAt(1.0, face.rim);
    painter.setPen(QPen(face.outline, radius * 0.05));
    painter.setBrush(body);
    painter.drawEllipse(QPointF(0, 0), radius, radius);

    // An engraved ring: a dark line with a light line just below and to the right.
    const qreal groove = radius * 0.7;
    const qreal offset = radius * 0.035;
    painter.setBrush(Qt::NoBrush);
    // The light ring goes first, so that the dark one lies over it where the two strokes overlap.
    painter.setPen(QPen(face.groove_light, radius * 0.06));
    painter.drawEllipse(QPointF(offset, offset), groove, groove);
    painter.setPen(QPen(face.groove_dark, radius * 0.06));
    painter.drawEllipse(QPointF(0, 0), groove, groove);

    // A negative angle turns anticlockwise, which carries the gloss from the top of the face to
    // the upper left, about (-0.31, -0.46) radii, near the body's highlight.
    painter.rotate(-32);
    const QPointF gloss_centre(-radius * 0.02, -radius * 0.56);
    QRadialGradient gloss(gloss_centre, radius * 0.5);
    gloss.setColorAt(0.0, QColor(255, 255, 255, face.gloss_alpha));
    gloss.setColorAt(1.0, QColor(255, 255, 255, 0));
    painter.setPen(Qt::NoPen);
    painter.setBrush(gloss);
    painter.drawEllipse(gloss_centre, radius * 0.5, radius * 0.26);
    painter.restore();
}

void PaintShadow(QPainter& painter, QPointF centre, qreal half_width, qreal radius, qreal lift) {
    painter.save();
    painter.translate(centre);
    // The floor of 0.05 keeps the scale away from zero. PaintCounter stays above it: edge-on, its
    // narrowest case, gives 0.065 / 0.404, about 0.16.
    painter.scale(std::max(half_width / radius, 0.05), 1.0);
    // As lift goes from 0 to 1 the reach grows from 1.08 to 1.2 radii, while the alpha at the
    // centre falls from 150 to 100.
    const qreal reach = radius * (1.08 + 0.12 * lift);
    QRadialGradient shadow(QPointF(0, 0), reach);
    shadow.setColorAt(0.0, QColor(0, 0, 0, static_cast<int>(150 - 50 * lift)));
    shadow.setColorAt(0.72, QColor(0, 0, 0, static_cast<int>(110 - 40 * lift)));
    shadow.setColorAt(1.0, QColor(0, 0, 0, 0));
    painter.setPen(Qt::NoPen);
    painter.setBrush(shadow);
    painter.drawEllipse(QPointF(0, 0), reach, reach);
    painter.restore();
}

}  // namespace

void PaintCounter(QPainter& painter, const QRectF& square, qreal turn_degrees) {
    const qreal size = square.width();
    const qreal angle = qDegreesToRadians(turn_degrees);
    const qreal cosine = std::cos(angle);
    const qreal sine = std::sin(angle);
    const qreal lift = std::abs(sine);

    // For a square of 100 turned by 60 degrees, lift is 0.866, the radius about 40.2, the face's
    // half width 20.1 and each face's shift from the centre 5.6, so the body reaches 25.7 to
    // either side.
    const qreal radius = size * 0.385 * (1.0 + 0.05 * lift);
    const qreal half_thickness = size * 0.065;
    const qreal face_half_width = radius * std::abs(cosine);
    const QPointF centre = square.center() - QPointF(0, size * 0.035 * lift);

    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);

    const qreal body_half_width = face_half_width + half_thickness * lift;
    PaintShadow(painter,
                square.center() + QPointF(size * (0.03 + 0.05 * lift), size * (0.05 + 0.06 * lift)),
                body_half_width, radius, lift);

    // Seen from above, the counter's turning body is swept between its two faces; the half
    // nearer the white face is white, the other half black.
    const QPointF white_centre = centre + QPointF(half_thickness * sine, 0);
    const QPointF black_centre = centre - QPointF(half_thickness * sine, 0);
    const QPainterPath white_half = BodySlab(centre, white_centre, face_half_width, radius);
    const QPainterPath black_half = BodySlab(centre, black_centre, face_half_width, radius);
    const bool white_up = cosine >= 0;
    // Below about 0.6 degrees from flat the two faces practically coincide, and the near face
    // alone stands for the body.
    if (lift > 0.01) {
        // The far half goes first so that the near one covers it where they overlap around the
        // centre. At 120 degrees the cosine is -0.5, so black is near and white is painted first.
        if (white_up) {
            PaintSlab(painter, black_half, kBlackFace);
            PaintSlab(painter, white_half, kWhiteFace);
        } else {
            PaintSlab(painter, white_half, kWhiteFace);
            PaintSlab(painter, black_half, kBlackFace);
        }
    }
    const qreal squeeze = std::abs(cosine);
    // Within about 1.1 degrees of edge-on the face would be a mere sliver, so the slabs alone are
    // shown.
    if (squeeze > 0.02) {
        PaintFace(painter, white_up ? white_centre : black_centre, radius, squeeze,
                  white_up ? kWhiteFace : kBlackFace);
    }
    painter.restore();
}

}  // namespace discora::art::detail

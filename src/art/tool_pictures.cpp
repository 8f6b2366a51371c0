// The setup board's button faces and the tutor's Wizard icon.

#include "art/tool_pictures.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <algorithm>
#include <cmath>

#include "art/canvas.h"
#include "art/palette.h"

namespace discora::art {

namespace {

// None marks a square that is left empty.
enum class Stone { None, White, Black };

bool IsCorner(int col, int row) {
    return (col == 0 || col == 7) && (row == 0 || row == 7);
}

// The corners are left out, so the two patterns share no square: 4 corners and 24 border squares.
bool IsBorder(int col, int row) {
    return (col == 0 || col == 7 || row == 0 || row == 7) && !IsCorner(col, row);
}

Stone StoneOf(SetupPicture picture, int col, int row) {
    switch (picture) {
        case SetupPicture::CornersWhite:
            return IsCorner(col, row) ? Stone::White : Stone::None;
        case SetupPicture::CornersBlack:
            return IsCorner(col, row) ? Stone::Black : Stone::None;
        case SetupPicture::BorderWhite:
            return IsBorder(col, row) ? Stone::White : Stone::None;
        case SetupPicture::BorderBlack:
            return IsBorder(col, row) ? Stone::Black : Stone::None;
        // The other pictures have no stones, which is how the board under the eraser comes out
        // empty.
        default:
            return Stone::None;
    }
}

// An 8 x 8 board as large as fits in `area`, centred, with the pattern's stones on it.
void PaintSmallBoard(QPainter& painter, const QRectF& area, SetupPicture picture) {
    // An area of 44 x 36 gives a side of 36 and cells of 4.5, with 4 left free on either side. The
    // painter's pen and brush are left changed, so whatever is drawn next must set its own.
    const qreal side = std::min(area.width(), area.height());
    const qreal cell = side / 8.0;
    const QRectF board(area.center() - QPointF(side / 2, side / 2), QSizeF(side, side));
    painter.setPen(Qt::NoPen);
    painter.setBrush(palette::kBoardGreen);
    painter.drawRect(board);
    // A width of side / 80 falls below the floor of 0.5 on boards under 40, where the grid would
    // otherwise grow too faint.
    painter.setPen(QPen(palette::kBoardGreenDark.darker(140), std::max(side / 80.0, 0.5)));
    // Eight cells need nine lines each way, hence the closed upper bound.
    for (int k = 0; k <= 8; ++k) {
        painter.drawLine(QPointF(board.left() + k * cell, board.top()),
                         QPointF(board.left() + k * cell, board.bottom()));
        painter.drawLine(QPointF(board.left(), board.top() + k * cell),
                         QPointF(board.right(), board.top() + k * cell));
    }
    for (int col = 0; col < 8; ++col) {
        for (int row = 0; row < 8; ++row) {
            const Stone stone = StoneOf(picture, col, row);
            if (stone == Stone::None) continue;
            // The stones come after the grid, so that no line crosses them.
            const QRectF square(board.left() + col * cell, board.top() + row * cell, cell, cell);
            const bool white = stone == Stone::White;
            painter.setPen(QPen(white ? QColor(90, 90, 90) : QColor(0, 0, 0), cell * 0.08));
            painter.setBrush(white ? QColor(250, 250, 250) : QColor(20, 20, 20));
            painter.drawEllipse(square.adjusted(cell * 0.1, cell * 0.1, -cell * 0.1, -cell * 0.1));
        }
    }
}

// A pink eraser lying across the corner of an empty board.
void PaintEraser(QPainter& painter, const QRectF& area) {
    const qreal s = std::min(area.width(), area.height());
    painter.save();
    // Moving first and turning second makes the eraser spin about its own middle, since the body
    // below is centred on the origin. In the opposite order the offset would be turned as well.
    painter.translate(area.center() + QPointF(s * 0.12, s * 0.14));
    painter.rotate(-35);
    const QRectF body(-s * 0.32, -s * 0.13, s * 0.64, s * 0.26);
    painter.setPen(QPen(QColor(110, 40, 60), s * 0.03));
    painter.setBrush(QColor(244, 150, 170));
    painter.drawRoundedRect(body, s * 0.05, s * 0.05);
    // The blue sleeve covers the left 38 percent of the body and is painted over it with the same
    // pen and rounding, so the outlines meet.
    painter.setBrush(QColor(70, 110, 200));
    painter.drawRoundedRect(QRectF(body.left(), body.top(), body.width() * 0.38, body.height()),
                            s * 0.05, s * 0.05);
    painter.restore();
}

void PaintTick(QPainter& painter, const QRectF& area) {
    const qreal s = std::min(area.width(), area.height());
    const QPointF c = area.center();
    QPainterPath tick;
    tick.moveTo(c + QPointF(-s * 0.36, s * 0.02));
    tick.lineTo(c + QPointF(-s * 0.10, s * 0.30));
    tick.lineTo(c + QPointF(s * 0.38, -s * 0.30));
    painter.setBrush(Qt::NoBrush);
    // The same path is stroked twice: the wider dark stroke shows as a rim of 0.035 of the size
    // around the green one. With its half width of 0.10 the dark stroke reaches 0.48 from the
    // centre at the right end, still within the area's half of 0.50.
    painter.setPen(QPen(QColor(0, 60, 0), s * 0.20, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(tick);
    painter.setPen(QPen(QColor(40, 190, 60), s * 0.13, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(tick);
}

void PaintCross(QPainter& painter, const QRectF& area) {
    const qreal s = std::min(area.width(), area.height());
    const QPointF c = area.center();
    const qreal r = s * 0.30;
    // Both dark bars are drawn before either red one. Were each bar finished in turn, the second
    // bar's dark rim would cut across the first at the crossing.
    for (const auto& [pen, width] :
         {std::pair{QColor(80, 0, 0), 0.20}, {QColor(220, 40, 30), 0.13}}) {
        painter.setPen(QPen(pen, s * width, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(c + QPointF(-r, -r), c + QPointF(r, r));
        painter.drawLine(c + QPointF(-r, r), c + QPointF(r, -r));
    }
}

// Ten points, 36 degrees apart, alternate between the outer radius and 0.42 of it: an outer radius
// of 10 gives inner points at 4.2. The first lies at -90 degrees, which is straight up because y
// grows downwards. The polygon is left open, and drawPolygon joins its ends.
QPolygonF Star(QPointF centre, qreal outer) {
    QPolygonF star;
    for (int k = 0; k < 10; ++k) {
        const qreal radius = k % 2 == 0 ? outer : outer * 0.42;
        const qreal angle = -M_PI / 2 + k * M_PI / 5;
        star << centre + QPointF(radius * std::cos(angle), radius * std::sin(angle));
    }
    return star;
}

}  // namespace

QPixmap SetupButtonPicture(SetupPicture picture, QSize size, qreal dpr) {
    // Each dimension is raised to at least 1, so an empty or negative size still gives a valid
    // picture size and key.
    const QSize logical = size.expandedTo(QSize(1, 1));
    return detail::CachedPixmap(
        QStringLiteral("discora-art/setup/%1/%2x%3/%4")
            .arg(static_cast<int>(picture))
            .arg(logical.width())
            .arg(logical.height())
            .arg(dpr),
        [=] {
            QPixmap pixmap = detail::BlankPixmap(QSizeF(logical), dpr);
            QPainter painter(&pixmap);
            detail::PrepareForArt(painter);
            // Leaves a margin of two logical units on every side, so a 40 x 40 button is drawn
            // within 36 x 36.
            const QRectF area = QRectF(QPointF(0, 0), QSizeF(logical)).adjusted(2, 2, -2, -2);
            switch (picture) {
                case SetupPicture::Ok:
                    PaintTick(painter, area);
                    break;
                case SetupPicture::Cancel:
                    PaintCross(painter, area);
                    break;
                case SetupPicture::Clear:
                    PaintSmallBoard(painter, area, picture);
                    // The eraser has to follow the board, which would otherwise paint over it.
                    PaintEraser(painter, area);
                    break;
                // The four stone patterns come here and differ only in what StoneOf answers.
                default:
                    PaintSmallBoard(painter, area, picture);
                    break;
            }
            return pixmap;
        });
}

QPixmap WizardIcon(int size, qreal dpr) {
    const int side = std::max(size, 1);
    return detail::CachedPixmap(QStringLiteral("discora-art/wizard/%1/%2").arg(side).arg(dpr), [=] {
        QPixmap pixmap = detail::BlankPixmap(QSizeF(side, side), dpr);
        QPainter painter(&pixmap);
        detail::PrepareForArt(painter);
        const qreal s = side;

        // The hat: a leaning cone over an oval brim.
        QPainterPath cone;
        // The base is centred at 0.44 of the width, but the tip is at 0.58, which makes the hat
        // lean right.
        cone.moveTo(s * 0.16, s * 0.80);
        cone.cubicTo(s * 0.30, s * 0.55, s * 0.36, s * 0.30, s * 0.58, s * 0.06);
        cone.cubicTo(s * 0.56, s * 0.34, s * 0.62, s * 0.58, s * 0.72, s * 0.80);
        cone.closeSubpath();
        QLinearGradient cloth(QPointF(s * 0.2, 0), QPointF(s * 0.75, s));
        cloth.setColorAt(0.0, QColor(70, 80, 200));
        cloth.setColorAt(1.0, QColor(20, 20, 90));
        painter.setPen(QPen(QColor(10, 10, 40), s * 0.03));
        painter.setBrush(cloth);
        painter.drawPath(cone);
        painter.setBrush(QColor(40, 40, 130));
        // Drawn after the cone, the brim hides its straight base: the oval's middle lies at 0.80,
        // the height at which the cone ends. It keeps the cone's pen, so both have the same
        // outline.
        painter.drawEllipse(QRectF(s * 0.04, s * 0.72, s * 0.80, s * 0.16));
        // The stars are filled shapes; the hat's dark pen would swallow much of ones this small.
        painter.setPen(Qt::NoPen);
        painter.setBrush(palette::kGold);
        painter.drawPolygon(Star(QPointF(s * 0.44, s * 0.52), s * 0.09));
        painter.drawPolygon(Star(QPointF(s * 0.52, s * 0.28), s * 0.06));

        // The wand and its spark.
        painter.setPen(QPen(QColor(60, 35, 10), s * 0.06, Qt::SolidLine, Qt::RoundCap));
        // The wand ends just below the spark's centre at 0.40, so the glow and star painted next
        // cover its tip.
        painter.drawLine(QPointF(s * 0.66, s * 0.94), QPointF(s * 0.86, s * 0.46));
        QRadialGradient glow(QPointF(s * 0.87, s * 0.40), s * 0.14);
        glow.setColorAt(0.0, QColor(255, 255, 220));
        // The glow is transparent at its rim, so nothing visible is cut off where it reaches 0.87
        // + 0.14 = 1.01 of the width.
        glow.setColorAt(1.0, QColor(255, 214, 0, 0));
        painter.setPen(Qt::NoPen);
        painter.setBrush(glow);
        painter.drawEllipse(QPointF(s * 0.87, s * 0.40), s * 0.14, s * 0.14);
        painter.setBrush(palette::kCursorCore);
        painter.drawPolygon(Star(QPointF(s * 0.87, s * 0.40), s * 0.08));
        return pixmap;
    });
}

}  // namespace discora::art

// The program's icon: a rounded tile of green board with the four counters of the opening.

#include <QIconEngine>
#include <QLinearGradient>
#include <QPainter>
#include <algorithm>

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

// Draws the tile at the sizes a window system or a tool asks for, each once, when first asked:
// nothing is drawn for a window that never shows the icon, and X11's four sizes are not joined
// by sizes nobody uses.
class ProgramIconEngine : public QIconEngine {
  public:
    QPixmap pixmap(const QSize& size, QIcon::Mode, QIcon::State) override {
        const int side = std::max(1, std::min(size.width(), size.height()));
        return detail::CachedPixmap(QStringLiteral("discora-art/icon/%1").arg(side),
                                    [side] { return IconTile(side); });
    }
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
               QIcon::State state) override {
        const qreal dpr = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
        painter->drawPixmap(rect, pixmap(rect.size() * dpr, mode, state));
    }
    QIconEngine* clone() const override { return new ProgramIconEngine; }
    QString key() const override { return QStringLiteral("discora-program-icon"); }
};

}  // namespace

QIcon ProgramIcon() {
    return QIcon(new ProgramIconEngine);
}

}  // namespace discora::art

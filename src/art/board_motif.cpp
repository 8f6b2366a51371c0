/*
 * Draws a board from back to front on the caller's painter: frame and inlay, black backing, felt
 * squares, four dots, then the counters read from a fixed position string. Each layer covers part
 * of the one before, so the order of the steps matters. Measures derive from the area's width
 * alone, which is why the area has to be square.
 */
#include "art/board_motif.h"

#include <QLinearGradient>
#include <QPainter>
#include <string_view>

#include "art/counter_painter.h"
#include "art/palette.h"

namespace discora::art::detail {
namespace {

// A calm middle game, top row first.
constexpr std::string_view kPosition =
    "........"
    "...B...."
    "..WBBW.."
    "..BWWB.."
    ".WWBWW.."
    "...BBWB."
    "....W..."
    "........";

constexpr int kSquares = 8;

}  // namespace

void PaintBoardMotif(QPainter& painter, const QRectF& area) {
    const qreal side = area.width();
    painter.save();

    // The frame: dark lacquer with a gold inlay line.
    const qreal frame = side * 0.045;
    QLinearGradient lacquer(area.topLeft(), area.bottomLeft());
    lacquer.setColorAt(0.0, QColor(36, 30, 22));
    lacquer.setColorAt(1.0, QColor(12, 10, 8));
    painter.setPen(Qt::NoPen);
    painter.setBrush(lacquer);
    painter.drawRoundedRect(area, frame * 0.6, frame * 0.6);
    painter.setPen(QPen(palette::kGoldDark, side * 0.004));
    painter.setBrush(Qt::NoBrush);
    const qreal inlay = frame * 0.45;
    painter.drawRect(area.adjusted(inlay, inlay, -inlay, -inlay));

    // The black backing and the squares, with gaps in the same proportion as the game's.
    const QRectF field = area.adjusted(frame, frame, -frame, -frame);
    painter.fillRect(field, Qt::black);
    const qreal pitch = field.width() / kSquares;
    // Half the gap is left on each side of a square, so neighbours stand a full gap apart and the
    // outermost squares half a gap from the frame.
    const qreal gap = pitch * 3.0 / 42.0;
    for (int row = 0; row < kSquares; ++row) {
        for (int col = 0; col < kSquares; ++col) {
            const QRectF square(field.left() + col * pitch + gap / 2,
                                field.top() + row * pitch + gap / 2, pitch - gap, pitch - gap);
            QLinearGradient felt(square.topLeft(), square.bottomRight());
            felt.setColorAt(0.0, palette::kBoardGreenLight);
            felt.setColorAt(1.0, palette::kBoardGreenDark);
            painter.fillRect(square, felt);
        }
    }
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    // The dots sit on the grid crossings two squares in from each edge. Their radius of 1.6 gaps
    // makes them overlap the corners of the felt around them.
    for (int corner : {2, 6}) {
        for (int other : {2, 6}) {
            painter.drawEllipse(QPointF(field.left() + corner * pitch, field.top() + other * pitch),
                                gap * 1.6, gap * 1.6);
        }
    }

    for (int n = 0; n < kSquares * kSquares; ++n) {
        // The string runs row by row from the top left: n = 19 is column 3 of row 2, a 'B'. A
        // counter is given the whole pitch as its square, gap included.
        const char code = kPosition[n];
        if (code != 'W' && code != 'B') continue;
        const QRectF square(field.left() + (n % kSquares) * pitch,
                            field.top() + (n / kSquares) * pitch, pitch, pitch);
        PaintCounter(painter, square, code == 'W' ? 0.0 : 180.0);
    }
    painter.restore();
}

}  // namespace discora::art::detail

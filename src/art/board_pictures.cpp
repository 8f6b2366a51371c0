// The pictures of the board squares: counters, empty squares, the move marker and the frames
// of a counter turning over.

#include <QPainter>
#include <algorithm>
#include <array>

#include "art/artwork.h"
#include "art/canvas.h"
#include "art/counter_painter.h"
#include "art/square_painter.h"

namespace discora::art {
namespace {

using detail::BlankPixmap;
using detail::CachedPixmap;

// How far the counter has turned in each frame of the flip: the white face narrows (1), the
// edge shows (2), the black face widens (3) and is nearly flat again (4).
constexpr std::array<qreal, 4> kFlipTurn{50.0, 86.0, 122.0, 154.0};

constexpr qreal kWhiteUp = 0.0;
constexpr qreal kBlackUp = 180.0;

QString Key(const char* picture, int variant, int size, qreal dpr) {
    return QStringLiteral("discora-art/%1/%2/%3/%4").arg(picture).arg(variant).arg(size).arg(dpr);
}

// A square drawn by `paint_contents` over the felt, with the cursor frame under the contents
// when highlighted.
template <typename Contents>
QPixmap DrawSquare(int size, qreal dpr, bool highlighted, Contents paint_contents) {
    const int side = std::max(size, 1);
    QPixmap pixmap = BlankPixmap(QSizeF(side, side), dpr);
    QPainter painter(&pixmap);
    detail::PrepareForArt(painter);
    const QRectF square(0, 0, side, side);
    detail::PaintSquare(painter, square);
    if (highlighted) detail::PaintCursorFrame(painter, square);
    paint_contents(painter, square);
    return pixmap;
}

}  // namespace

QPixmap Counter(bool white, bool highlighted, int size, qreal dpr) {
    const int variant = (white ? 1 : 0) + (highlighted ? 2 : 0);
    return CachedPixmap(Key("counter", variant, size, dpr), [=] {
        return DrawSquare(size, dpr, highlighted, [white](QPainter& painter, QRectF square) {
            detail::PaintCounter(painter, square, white ? kWhiteUp : kBlackUp);
        });
    });
}

QPixmap EmptySquare(bool highlighted, int size, qreal dpr) {
    return CachedPixmap(Key("empty", highlighted ? 1 : 0, size, dpr), [=] {
        return DrawSquare(size, dpr, highlighted, [](QPainter&, QRectF) {});
    });
}

QPixmap HighlightedSquare(int size, qreal dpr) {
    return CachedPixmap(Key("marker", 0, size, dpr),
                        [=] { return DrawSquare(size, dpr, false, detail::PaintMoveMarker); });
}

QPixmap FlipFrame(int frame, int size, qreal dpr) {
    const int index = std::clamp(frame, 1, 4) - 1;
    return CachedPixmap(Key("flip", index + 1, size, dpr), [=] {
        return DrawSquare(size, dpr, false, [index](QPainter& painter, QRectF square) {
            detail::PaintCounter(painter, square, kFlipTurn[index]);
        });
    });
}

}  // namespace discora::art

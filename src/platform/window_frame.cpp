/*
 * Measures and draws the frame around a window's content. FrameMargins and PaintWindowFrame share
 * the border width and the caption height, so the space set aside matches what is painted; a
 * change to either constant moves both.
 */
#include "platform/window_frame.h"

#include <QLinearGradient>
#include <QPainter>
#include <QRect>

#include "platform/fonts.h"

namespace discora {

namespace {

constexpr int kBorder = 3;

int CaptionHeight(FrameLook look) {
    return look == FrameLook::Caption ? 20 : 16;
}

}  // namespace

QMargins FrameMargins(FrameLook look) {
    // The top takes border, caption and one more pixel below the bar: 3 + 20 + 1 = 24 for Caption,
    // 20 for ToolCaption.
    return {kBorder, kBorder + CaptionHeight(look) + 1, kBorder, kBorder};
}

void PaintWindowFrame(QPainter& painter, const QRect& outer, const QString& caption,
                      FrameLook look) {
    painter.save();
    // An outline drawn with a one-pixel pen reaches one pixel past the rectangle's width and
    // height, so it is shrunk to stay inside outer.
    const QRect r = outer.adjusted(0, 0, -1, -1);
    const QColor face(212, 208, 200);
    painter.fillRect(outer, face);
    // A raised edge: light above and left, dark below and right.
    painter.setPen(QColor(255, 255, 255));
    painter.drawLine(r.topLeft() + QPoint(1, 1), r.topRight() + QPoint(-1, 1));
    painter.drawLine(r.topLeft() + QPoint(1, 1), r.bottomLeft() + QPoint(1, -1));
    painter.setPen(QColor(128, 128, 128));
    // Drawn after the light lines, so the corners they share turn dark.
    painter.drawLine(r.bottomLeft() + QPoint(1, -1), r.bottomRight() + QPoint(-1, -1));
    painter.drawLine(r.topRight() + QPoint(-1, 1), r.bottomRight() + QPoint(-1, -1));
    painter.setPen(QColor(64, 64, 64));
    painter.drawRect(r);

    const QRect bar(outer.left() + kBorder, outer.top() + kBorder, outer.width() - 2 * kBorder,
                    CaptionHeight(look));
    QLinearGradient shade(bar.topLeft(), bar.topRight());
    shade.setColorAt(0, QColor(10, 36, 106));
    shade.setColorAt(1, QColor(166, 202, 240));
    painter.fillRect(bar, shade);
    QFont font = GameFont(look == FrameLook::Caption ? 9 : 7.5, true);
    painter.setFont(font);
    painter.setPen(Qt::white);
    // The 12 pixels taken from the width are the 6 left free at each end, so a long caption is cut
    // with an ellipsis inside them.
    painter.drawText(bar.adjusted(6, 0, -6, 0), Qt::AlignVCenter | Qt::AlignLeft,
                     painter.fontMetrics().elidedText(caption, Qt::ElideRight, bar.width() - 12));
    painter.restore();
}

}  // namespace discora

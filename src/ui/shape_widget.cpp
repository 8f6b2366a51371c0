/*
 * Paints a rectangle or ellipse whose border and hatch follow the scale, with the border kept
 * inside the widget.
 */
#include "ui/shape_widget.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

namespace discora {

ShapeWidget::ShapeWidget(Kind kind, QPen border, QBrush fill, QWidget* parent)
    : QWidget(parent), kind_(kind), border_(std::move(border)), fill_(std::move(fill)) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void ShapeWidget::SetScale(double scale) {
    scale_ = scale;
    update();
}

int ShapeWidget::Border() const {
    if (border_.style() == Qt::NoPen) return 0;
    // A pen of width 0 draws one pixel at any scale (and no inset).
    if (border_.widthF() == 0) return 0;
    // At least one pixel, so a thin border survives a small scale: width 1 at scale 0.4 rounds to
    // 0 and becomes 1.
    return std::max(1, static_cast<int>(std::lround(border_.widthF() * scale_)));
}

void ShapeWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, kind_ == Kind::Circle);
    QPen pen = border_;
    if (Border() > 0) pen.setWidth(Border());
    painter.setPen(pen);
    QBrush fill = fill_;
    if (fill.style() >= Qt::Dense1Pattern && fill.style() <= Qt::DiagCrossPattern)
        fill.setTransform(QTransform::fromScale(scale_, scale_));
    painter.setBrush(fill);
    // The pen is centred on the outline, so half its width would fall outside; a border of 3 needs
    // an inset of 1.5.
    const qreal inset = Border() / 2.0;
    const QRectF area = QRectF(rect()).adjusted(inset, inset, -inset, -inset);
    if (kind_ == Kind::Circle) {
        painter.drawEllipse(area);
    } else {
        painter.drawRect(area);
    }
}

}  // namespace discora

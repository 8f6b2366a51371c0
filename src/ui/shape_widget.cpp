#include "ui/shape_widget.h"

#include <QPainter>

namespace discora {

ShapeWidget::ShapeWidget(Kind kind, QPen border, QBrush fill, QWidget* parent)
    : QWidget(parent), kind_(kind), border_(std::move(border)), fill_(std::move(fill)) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void ShapeWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, kind_ == Kind::Circle);
    painter.setPen(border_);
    painter.setBrush(fill_);
    const qreal inset = border_.style() == Qt::NoPen ? 0 : border_.widthF() / 2;
    const QRectF area = QRectF(rect()).adjusted(inset, inset, -inset, -inset);
    if (kind_ == Kind::Circle) {
        painter.drawEllipse(area);
    } else {
        painter.drawRect(area);
    }
}

}  // namespace discora

/*
 * Shows one square of the board and turns mouse events into clicked and doubleClicked signals that
 * carry its index. The picture is a function called at each paint with the current width and pixel
 * ratio, so it follows a resize. Two flags carry the state of a press over to its release.
 */
#include "ui/board_square.h"

#include <QMouseEvent>
#include <QPainter>

#include "art/board_mark_art.h"
#include "art/palette.h"

namespace discora {

BoardSquare::BoardSquare(int index, QWidget* parent) : QWidget(parent), index_(index) {
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void BoardSquare::setPicture(SquarePicture picture) {
    picture_ = std::move(picture);
    update();
}

QPixmap BoardSquare::picture() const {
    // Without a picture function the result is a null pixmap, and the paint leaves plain green.
    return picture_ ? picture_(width(), devicePixelRatioF()) : QPixmap();
}

void BoardSquare::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // The square paints every pixel itself: at a fractional scale the picture can fall short
    // of the last device pixel, which would otherwise keep whatever the backdrop left there.
    painter.fillRect(rect(), art::palette::kBoardGreen);
    if (const QPixmap shown = picture(); !shown.isNull()) painter.drawPixmap(rect(), shown);
    if (mark_ == BoardMark::LastMove) art::PaintLastMoveMark(painter, QRectF(rect()));
    if (mark_ == BoardMark::Legal) art::PaintLegalMoveMark(painter, QRectF(rect()));
}

void BoardSquare::setMark(BoardMark mark) {
    if (mark == mark_) return;
    mark_ = mark;
    update();
}

void BoardSquare::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) pressed_ = true;
}

void BoardSquare::mouseReleaseEvent(QMouseEvent* event) {
    // A release counts only after a press on this square.
    if (event->button() != Qt::LeftButton || !pressed_) return;
    pressed_ = false;
    // A double click arrives as press, release, double click, release: the first release has sent
    // clicked, and this one is swallowed so that no second follows.
    if (releaseEndsDoubleClick_) {
        releaseEndsDoubleClick_ = false;
        return;
    }
    // Dragging off the square before letting go calls the click off.
    if (rect().contains(event->position().toPoint())) emit clicked(index_);
}

void BoardSquare::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    pressed_ = true;
    releaseEndsDoubleClick_ = true;
    emit doubleClicked(index_);
}

}  // namespace discora

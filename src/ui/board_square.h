#pragma once

#include <QPixmap>
#include <QWidget>
#include <functional>

#include "game/board_marks.h"

namespace discora {

// What a square shows, drawn for a size and a device pixel ratio.
using SquarePicture = std::function<QPixmap(int size, qreal dpr)>;

// One square of the board: shows one picture and reports clicks. The picture is drawn for the
// square's size and screen each time it is painted (the pictures are cached), so that it stays
// sharp when the board is zoomed, even in the middle of a flip. The second click of a quick
// pair arrives as a double click instead of a second click.
class BoardSquare : public QWidget {
    Q_OBJECT
  public:
    BoardSquare(int index, QWidget* parent);

    int index() const { return index_; }
    void setPicture(SquarePicture picture);
    // The picture at the square's present size and device pixel ratio.
    QPixmap picture() const;
    // The mark over the picture (Show Last Move, Show Legal Moves).
    void setMark(BoardMark mark);
    BoardMark mark() const { return mark_; }

  signals:
    void clicked(int index);
    void doubleClicked(int index);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

  private:
    int index_;
    SquarePicture picture_;
    BoardMark mark_ = BoardMark::None;
    bool pressed_ = false;
    bool releaseEndsDoubleClick_ = false;
};

}  // namespace discora

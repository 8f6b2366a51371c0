#pragma once

#include <QPixmap>
#include <QWidget>

#include "game/board_marks.h"

namespace discora {

// One square of the board: shows one picture, stretched, and reports clicks. The second click
// of a quick pair arrives as a double click instead of a second click.
class BoardSquare : public QWidget {
    Q_OBJECT
  public:
    BoardSquare(int index, QWidget* parent);

    int index() const { return index_; }
    void setPicture(const QPixmap& picture);
    const QPixmap& picture() const { return picture_; }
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
    QPixmap picture_;
    BoardMark mark_ = BoardMark::None;
    bool pressed_ = false;
    bool releaseEndsDoubleClick_ = false;
};

}  // namespace discora

#pragma once

#include <QBrush>
#include <QPen>
#include <QWidget>

namespace discora {

// A drawn shape that lies over or under other controls and never takes the mouse: the board's
// backing and frame, its marker dots, the game-over veil and the rule above the status line.
class ShapeWidget : public QWidget {
  public:
    enum class Kind { Rectangle, Circle };

    ShapeWidget(Kind kind, QPen border, QBrush fill, QWidget* parent);

    // Draws the border and the fill's hatch `scale` times as thick (the board's zoom).
    void SetScale(double scale);
    // The border's width in pixels at the present scale; 0 without a border or with a hairline.
    int Border() const;

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    Kind kind_;
    QPen border_;
    QBrush fill_;
    double scale_ = 1.0;
};

}  // namespace discora

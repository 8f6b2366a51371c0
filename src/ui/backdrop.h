#pragma once

#include <QWidget>

#include "widgets/quit_question.h"

namespace discora {

// Form1: the borderless backdrop that covers the screen behind every other window for as long
// as the program runs. It takes no input. Its dimming hatch (Shape1) darkens the screen while a
// quit question is open.
class Form1 : public QWidget, public ScreenDimmer {
    Q_OBJECT
  public:
    Form1();

    // Covers the screen and shows the backdrop.
    void Load();
    void SetDimmed(bool dimmed) override;
    bool dimmed() const { return dimmed_; }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    bool dimmed_ = false;
};

}  // namespace discora

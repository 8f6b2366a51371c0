#pragma once

#include <QWidget>
#include <array>

#include "dialogs/new_game.h"

class QGroupBox;
class QLabel;
class QRadioButton;

namespace discora {

class LabelButton;

// Form3: the new-game dialog. The player chooses the mode, the side that moves first and, against
// the computer, the colour to play; Begin sets the game up from these choices.
class Form3 : public QWidget {
    Q_OBJECT
  public:
    explicit Form3(const NewGameHost& host);

    // Controls, as the tests and the hover texts know them.
    std::array<QRadioButton*, 2> mode{};  // Computer vs Player, Player vs Player
    std::array<QRadioButton*, 2> plyr{};  // White starts, Black starts
    std::array<QRadioButton*, 2> clr{};   // user white, user black
    QGroupBox* Frame1 = nullptr;
    QGroupBox* Frame2 = nullptr;
    QGroupBox* Frame3 = nullptr;
    LabelButton* okbtn = nullptr;
    LabelButton* extbtn = nullptr;
    QLabel* Command3 = nullptr;  // help
    QLabel* status = nullptr;
    QLabel* Title = nullptr;

    void BeginClick();
    void QuitClick();
    void ModeClick();

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void HoverOver(QObject* watched);
    void SetFrameColours(QGroupBox* white);
    void SlideAway();

    NewGameHost host_;
};

}  // namespace discora

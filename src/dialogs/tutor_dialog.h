#pragma once

#include <QPoint>
#include <QWidget>

#include "game/tutor.h"
#include "widgets/desk_window.h"

class QLabel;
class QTextEdit;

namespace discora {

class LabelButton;

// What the tutor window asks of the game around it.
class TutorHost {
  public:
    virtual ~TutorHost() = default;

    virtual void TutorNextClick() = 0;
    virtual void TutorCloseClick() = 0;
    virtual void TutorWizardClick() = 0;
    virtual void PlayHoverSound() = 0;
};

// Tutor: the green tool window of the tutor, with its text, Next, Close and the Wizard icon.
// It stands above the game window without taking the keys from it; while it is open the game
// window stands at the left of the screen.
class Tutor : public DeskWindow, public TutorPanel {
    Q_OBJECT
  public:
    // desk: the window it stands on; none makes it a window of its own.
    explicit Tutor(TutorHost& host, QWidget* desk = nullptr);

    // Shows the window above gameWindow without taking the keys, both at their places (Place).
    void ShowBeside(QWidget* gameWindow);
    // Places the window at the right of the screen and gameWindow at its left edge, for the
    // screen's present size.
    void Place(QWidget* gameWindow);

    // TutorPanel
    void SetCaption(const std::string& caption) override;
    void SetText(const std::string& text) override;
    void EnableNext(bool enabled) override;
    void EnableWizard(bool enabled) override;

    QTextEdit* Text1 = nullptr;
    QLabel* Image1 = nullptr;         // the Wizard icon
    QLabel* Frame1 = nullptr;         // the caption under the icon
    LabelButton* Command1 = nullptr;  // Next
    LabelButton* Command2 = nullptr;  // Close

  protected:
    void closeEvent(QCloseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void HoverOver(LabelButton* over, LabelButton* other);

    TutorHost& host_;
};

}  // namespace discora

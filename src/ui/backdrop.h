#pragma once

#include <QWidget>

#include "widgets/quit_question.h"

namespace discora {

// Form1: the backdrop that covers the screen for as long as the program runs, and the game's
// one top-level window: the desk that every other window of the game stands on. It takes no
// input of its own. Its dimming hatch (Shape1) darkens it while a quit question is open.
class Form1 : public QWidget, public ScreenDimmer {
    Q_OBJECT
  public:
    Form1();
    ~Form1() override;

    // Covers the screen and shows the backdrop.
    void Load();
    void SetDimmed(bool dimmed) override;
    bool dimmed() const { return dimmed_; }

  protected:
    void paintEvent(QPaintEvent* event) override;
    // The game has no minimised state: a window manager that minimises the backdrop (openbox
    // does so when the player minimises a message box, which is transient for it) gets it back
    // full screen at once.
    void changeEvent(QEvent* event) override;
    // A close request (Alt+F4, the compositor's close) goes to the window on the desk that the
    // player is using, which answers it as its own close request.
    void closeEvent(QCloseEvent* event) override;
    // Tab moves among the controls of the window on the desk that holds the keys.
    bool focusNextPrevChild(bool next) override;
    // A press on a window on the desk gives that window the keys, as a click on a window does;
    // Alt+F4 there is a close request where no window manager has taken it for one (no window
    // manager on X11, sway).
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    // Hands a close request to the window on the desk that the player is using.
    void CloseWindowInUse();
    // The topmost window on the desk that takes the keys.
    QWidget* TopWindowTakingKeys() const;

    bool dimmed_ = false;
};

}  // namespace discora

#pragma once

#include <QWidget>

class QMessageBox;

namespace discora {

// The program's boxes, its file dialogs, its help and its notices stand on the desk, the game's
// one full-screen top-level window, as framed children like every other window of the game. So
// they take the keys as they open and never sit behind another window of the game, whatever a
// window manager or compositor does with a dialog of a full-screen window (or without one).

// A frame on the desk around `content`, a widget made as a window (a message box, a file dialog,
// the help). The content becomes the frame's child: the caption shows its title, the frame takes
// its size, and the frame goes when the content hides itself (an answer, Close, Escape). Screen
// readers find the content by its title.
class DeskFrame : public QWidget {
    Q_OBJECT
  public:
    DeskFrame(QWidget* desk, QWidget* content);

    QWidget* content() const { return content_; }
    // The size of a frame around content of `size`.
    static QSize OuterSize(const QSize& size);

  signals:
    void closed();

  protected:
    void paintEvent(QPaintEvent* event) override;
    // A close request (Alt+F4, the compositor's) closes the content, save a box's: a box waits
    // for its answer.
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void FitContent();

    QWidget* content_;
};

// Shows `frame` as a box on its desk, keys on `firstFocus` (or its first control), and returns
// once its content has closed. Meanwhile the desk behind it is shaded and takes no clicks, the
// keys stay in the box (Tab, the other windows' shortcuts and menus reach nothing outside it),
// and a box opened meanwhile stands above it. Afterwards the keys go back to the control that
// had them, else to `fallback`.
void RunBoxOnDesk(DeskFrame* frame, QWidget* firstFocus, QWidget* fallback);

// `box` (not yet shown) as a box on `desk`, until answered; the button pressed (as
// QMessageBox::exec gives it), the escape button's when the box closed another way.
int RunMessageBoxOnDesk(QWidget* desk, QMessageBox* box, QWidget* fallback);

// Whether a box on the desk waits for its answer.
bool BoxOpenOnDesk();

// Shows `frame` above everything on the desk, boxes included, without taking the keys; it goes
// by itself after `ms`, or at the next key, which does nothing else. The frame is deleted once
// it has gone.
void ShowNoticeOnDesk(DeskFrame* frame, int ms);

}  // namespace discora

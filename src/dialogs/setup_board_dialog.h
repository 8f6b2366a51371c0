#pragma once

#include <QWidget>
#include <cstdint>

#include "game/setup_board.h"
#include "widgets/desk_window.h"

class QFrame;
class QToolButton;

namespace discora {

// What the setup board asks of the game around it.
class SetupBoardHost {
  public:
    virtual ~SetupBoardHost() = default;

    virtual void SetupPatternClick(SetupPattern pattern) = 0;
    virtual void SetupOkClick() = 0;
    // backupMade: whether the game in progress was written to the safety copy at the opening.
    virtual void SetupCancelClick(std::int16_t backupMade) = 0;
};

// SetupBoard: the small tool window of setup mode, with five pattern buttons, OK and Cancel.
// It stands above the game window without taking the keys from it and has no close button; a
// close request is Cancel.
class SetupBoard : public DeskWindow {
    Q_OBJECT
  public:
    // desk: the window it stands on; none makes it a window of its own.
    explicit SetupBoard(SetupBoardHost& host, QWidget* desk = nullptr);

    // Places the window (Place) and shows it above the game window.
    void ShowBeside();
    // Places the window at the right of the screen, for the screen's present size.
    void Place();

    QToolButton* Command1 = nullptr;  // OK
    QToolButton* Command2 = nullptr;  // Cancel
    QToolButton* Command3 = nullptr;  // clear; the default button
    QToolButton* Command4 = nullptr;  // corners white
    QToolButton* Command5 = nullptr;  // corners black
    QToolButton* Command6 = nullptr;  // border white
    QToolButton* Command7 = nullptr;  // border black
    QFrame* Line1 = nullptr;

    // 1 when the game in progress was written to the safety copy at the opening, else 0.
    std::int16_t BackupMade = 0;

  protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    SetupBoardHost& host_;
};

}  // namespace discora

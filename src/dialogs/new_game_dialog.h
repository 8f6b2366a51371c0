#pragma once

#include <QWidget>
#include <array>

#include "game/new_game.h"

class QGroupBox;
class QLabel;
class QRadioButton;

namespace discora {

class LabelButton;

// What the new-game dialog asks of the game around it.
class NewGameHost {
  public:
    virtual ~NewGameHost() = default;

    // Sets the game up from the player's choices.
    virtual void BeginGame(const NewGameChoice& choice) = 0;
    virtual bool AnimateWindows() const = 0;
    // Brings the game window back once the dialog has gone.
    virtual void RestoreGameWindow() = 0;
    // Goes on with what waited for the game to begin; the dialog has gone.
    virtual void NewGameDialogClosed() = 0;
    // Asks whether to quit, and ends the program on Yes.
    virtual void QuitFromDialog() = 0;
    virtual void PlayHoverSound() = 0;
    // Opens the help on a topic (1: this dialog's own).
    virtual void ShowHelp(int topic) = 0;
};

// Form3: the new-game dialog. The player chooses the mode, the side that moves first and, against
// the computer, the colour to play; Begin sets the game up from these choices.
class Form3 : public QWidget {
    Q_OBJECT
  public:
    // desk: the window it stands on; none makes it a window of its own.
    Form3(NewGameHost& host, const QString& quitCaption, QWidget* desk = nullptr);

    // Controls, as the tests and the hover texts know them.
    std::array<QRadioButton*, 2> mode{};  // Computer vs Player, Player vs Player
    std::array<QRadioButton*, 2> plyr{};  // White starts, Black starts
    std::array<QRadioButton*, 2> clr{};   // user white, user black
    QGroupBox* Frame1 = nullptr;
    QGroupBox* Frame2 = nullptr;
    QGroupBox* Frame3 = nullptr;
    LabelButton* okbtn = nullptr;
    LabelButton* extbtn = nullptr;
    LabelButton* Command3 = nullptr;  // help
    QLabel* status = nullptr;
    QLabel* Title = nullptr;

    void BeginClick();
    void QuitClick();
    void ModeClick();

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    void HoverOver(QObject* watched);
    void SetFrameColours(QGroupBox* white);
    // Closes the dialog once a game has begun, brings the game window back and lets the game go
    // on.
    void Unload();

    NewGameHost& host_;
    bool closing_ = false;
};

// Opens the new-game dialog alone on the desk, with the game window out of sight, and returns
// at once; the dialog deletes itself once it has closed after Begin. quitCaption is the caption
// of its quit button.
Form3* OpenNewGameDialog(NewGameHost& host, const QString& quitCaption, QWidget* gameWindow,
                         QWidget* desk);

}  // namespace discora

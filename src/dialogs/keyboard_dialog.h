#pragma once

#include <QWidget>
#include <array>
#include <string>

#include "core/game_window.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;

namespace discora {

class LabelButton;

// The keys of keyboard play as the dialog shows and sets them.
struct KeyboardKeys {
    std::string up, down, left, right;
    std::string click;  // "Enter" or one character
    bool arrowKeys = true;
};

// What the keyboard settings dialog asks of the game around it.
class KeyboardHost {
  public:
    virtual ~KeyboardHost() = default;

    virtual KeyboardKeys CurrentKeys() const = 0;
    virtual void SetArrowKeys(bool on) = 0;
    virtual void SetKeys(const std::string& click, const std::string& up, const std::string& down,
                         const std::string& left, const std::string& right) = 0;
    virtual bool AnimateWindows() const = 0;
    virtual void PlayHoverSound() = 0;
    virtual MsgResult MessageBox(const std::string& text, MsgIcon icon, MsgButtons buttons,
                                 const std::string& title) = 0;
    // The help, as the F1 key opens it.
    virtual void OpenHelp() = 0;
    // Puts the game window out of sight while the dialog is open, and brings it back.
    virtual void HideGameWindow() = 0;
    virtual void RestoreGameWindow() = 0;
};

// KeyCustom: the keyboard settings dialog. Sets the four movement keys, the click key (Enter or
// a key of the player's choice) and whether the arrow keys move the cursor too; OK applies them.
class KeyCustom : public QWidget {
    Q_OBJECT
  public:
    // desk: the window it stands on; none makes it a window of its own.
    explicit KeyCustom(KeyboardHost& host, QWidget* desk = nullptr);

    // The dialog's own start: reads the keys into the controls and hides the game window.
    void Load();

    // Controls, as the tests and the hover texts know them.
    QLabel* Title = nullptr;
    LabelButton* Command3 = nullptr;  // help
    QLabel* Image1 = nullptr;
    QLineEdit* TextUp = nullptr;
    QLineEdit* TextDown = nullptr;
    QLineEdit* TextLeft = nullptr;
    QLineEdit* TextRight = nullptr;
    QLabel* Image2 = nullptr;
    LabelButton* Command1 = nullptr;  // OK
    LabelButton* CnclBtn = nullptr;
    QGroupBox* Frame1 = nullptr;
    QRadioButton* Option1 = nullptr;  // Enter
    QRadioButton* Option2 = nullptr;  // Custom
    QLineEdit* LeftClk = nullptr;
    QWidget* enter = nullptr;  // the Enter symbol drawn where LeftClk stands
    QCheckBox* Check1 = nullptr;
    QLabel* status = nullptr;

    // The direction Image2 shows: 0 none, 1 up, 2 down, 3 right, 4 left.
    int shownDirection() const { return direction_; }

    void OkClick();
    void CancelClick();
    void Option1Click();
    void Option2Click();

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    // A button label's look: as designed (plain black), the normal button text, or lit yellow.
    // Only a normal label lights up, so a label stays dark until the mouse has first passed over
    // the dialog's background or over the other label.
    enum class Look { Design, Normal, Lit };

    void MovementChanged(QLineEdit* box, int direction);
    void ShowDirection(int direction);
    void SetLook(LabelButton* button, Look look);
    void HoverButton(LabelButton* over, LabelButton* other, const QString& help);
    void HoverOver(QObject* watched);
    void SetCaptionColours(bool checkWhite, bool frameWhite);
    // Closes the dialog and brings the game window back.
    void Unload();

    KeyboardHost& host_;
    int direction_ = 0;
    std::array<Look, 2> looks_{Look::Design, Look::Design};  // Command1, CnclBtn
    bool closing_ = false;
    bool unloading_ = false;
};

// Shows the keyboard settings dialog over the backdrop, modeless; the game window is out of sight
// until it closes.
KeyCustom* ShowKeyboardDialog(KeyboardHost& host, QWidget* desk);

}  // namespace discora

#pragma once

#include <QPointer>
#include <QWidget>
#include <string>

class QLabel;
class QPlainTextEdit;

namespace discora {

class LabelButton;

// What the About box asks of the game around it.
class AboutHost {
  public:
    virtual ~AboutHost() = default;

    virtual bool AnimateWindows() const = 0;
    virtual void PlayHoverSound() = 0;
    // Opens the web address through the desktop's own handler.
    virtual void OpenWebAddress(const std::string& address) = 0;
    virtual void ShowHelp(int topic) = 0;
    // The folder that holds license.txt.
    virtual std::string ProgramFolder() const = 0;
};

// The text the About box shows when license.txt is missing.
extern const char* const kLicenseMissingText;

// frmAbout: the program's name, version and picture, the licence text and the maker's web
// address, in a window without a title bar. A click on it or a key closes it.
class frmAbout : public QWidget {
    Q_OBJECT
  public:
    // The three looks of the Close label: as designed until the mouse first moves over the box or
    // the licence, then normal, and lit while the mouse is over it.
    enum class CloseLook { AsDesigned, Normal, Lit };

    // owner gets the keys back when the box has gone; the box stands on owner's desk, or is a
    // window of its own when owner has none.
    frmAbout(AboutHost& host, QWidget* owner);

    QLabel* imgLogo = nullptr;
    QLabel* lblProductName = nullptr;
    QLabel* Label3 = nullptr;  // version
    QPlainTextEdit* License = nullptr;
    QLabel* Picture1 = nullptr;  // the maker's logo
    QLabel* Label2 = nullptr;    // the maker's web address
    QLabel* Label1 = nullptr;    // copyright
    LabelButton* okbtn = nullptr;

    CloseLook closeLook() const { return look_; }

    // The closing by a click: slides down off the screen when Animate Windows is on.
    void CloseAbout();

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void LoadLicense();
    void SetCloseLook(CloseLook look);
    void HoverClose();
    // Slides the box down in steps of `step` twips until it is off the screen, then unloads it.
    void SlideDown(int step, int pauseMs);
    void CloseByKey();
    void Unload();

    AboutHost& host_;
    QPointer<QWidget> owner_;  // gets the focus back when the box has gone
    CloseLook look_ = CloseLook::AsDesigned;
    bool closing_ = false;
};

// Opens the About box modeless above the game window on its desk, or brings forward the one
// already open in `box`.
void ShowAboutBox(QPointer<frmAbout>& box, AboutHost& host, QWidget* gameWindow);

}  // namespace discora

#pragma once

#include <QString>
#include <QWidget>

#include "platform/help_browser.h"

class QToolButton;

namespace discora {

// The file of a numbered help topic inside the help folder: 0 the contents, 1 the new-game
// dialog, 6 the licence, 10 Hints & Tactics. Unknown numbers give the contents.
QString HelpTopicFile(int topic);

// Where the page `file` of the help folder is shown from in `language`: its own page in the
// language's subfolder ("help/de/rules.html") where there is one, else the English page.
QString HelpPagePath(const QString& folder, const QString& language, const QString& file);

// The help window's title for a page: "Discora Help - " and the page's title.
QString HelpWindowTitle(const QString& topic);

// The program's help viewer: the HTML pages of the help folder, with Contents, Back and Forward,
// and links between the pages. In the game it stands on the desk in a frame (DeskFrame) beside
// the game; alone (in a test) it is a window of its own. It is modeless, so it stays open beside
// the game and its dialogs and never holds them up; Close and Escape put it away.
class HelpWindow : public QWidget {
    Q_OBJECT
  public:
    explicit HelpWindow(const QString& folder);

    // Shows the topic's page, then brings the window up and gives it the focus.
    void ShowTopic(int topic);
    // Sizes and moves the window, frame included, into the free area beside `other` (on the
    // desk, or on the screen for a window of its own), narrower rather than over it. Where even
    // the narrowest help does not fit beside it, the help stands at the edge of the area away
    // from `keepClear` (the board), over `other` but not over the board as far as it can.
    // Without `other`, at the right of the area.
    void PlaceBeside(const QWidget* other, const QRect& keepClear = QRect());

    // The title of the page on show, as its <title> gives it.
    QString pageTitle() const;
    QString pageFile() const;
    HelpBrowser* browser() const { return browser_; }
    QToolButton* backButton() const { return back_; }
    QToolButton* forwardButton() const { return forward_; }
    QToolButton* contentsButton() const { return contents_; }

  protected:
    void keyPressEvent(QKeyEvent* event) override;

  private:
    // The window the help stands in: its frame on the desk, or itself.
    QWidget* Outer();
    void ShowPage(const QString& file);
    void ShowTitle();

    QString folder_;
    HelpBrowser* browser_ = nullptr;
    QToolButton* contents_ = nullptr;
    QToolButton* back_ = nullptr;
    QToolButton* forward_ = nullptr;
    QToolButton* close_ = nullptr;
};

}  // namespace discora

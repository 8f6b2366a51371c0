#pragma once

#include <QString>
#include <QWidget>

#include "platform/help_browser.h"

class QToolButton;

namespace discora {

// The file of a numbered help topic inside the help folder: 0 the contents, 1 the new-game
// dialog, 6 the licence, 10 Hints & Tactics. Unknown numbers give the contents.
QString HelpTopicFile(int topic);

// The help window's title for a page: "Discora Help - " and the page's title.
QString HelpWindowTitle(const QString& topic);

// The program's help viewer: a window of its own that shows the HTML pages of the help folder,
// with Contents, Back and Forward, and links between the pages. It is modeless and owned by no
// other window, so it stays open beside the game and its dialogs and never holds them up; Close
// and Escape put it away.
class HelpWindow : public QWidget {
    Q_OBJECT
  public:
    // owner: the window it stands above; none makes it free-standing.
    explicit HelpWindow(const QString& folder, QWidget* owner = nullptr);

    // Shows the topic's page, then brings the window up and gives it the focus.
    void ShowTopic(int topic);
    // Sizes and moves the window, frame included, into the screen's free area beside `other`,
    // narrower rather than over it; without `other`, at the right of the screen.
    void PlaceBeside(const QWidget* other);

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

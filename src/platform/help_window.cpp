#include "platform/help_window.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPalette>
#include <QScreen>
#include <QTextBrowser>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

namespace discora {

namespace {

QToolButton* MakeButton(QWidget* parent, const QString& caption, const QString& tip) {
    auto* button = new QToolButton(parent);
    button->setText(caption);
    button->setToolTip(tip);
    button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    button->setAutoRaise(true);
    return button;
}

// The size the window takes where the screen has room for it, and the narrowest it becomes to
// stay off the game: the board pictures are 153 pixels wide.
constexpr QSize kPreferredSize(560, 640);
constexpr int kNarrowest = 240;
constexpr int kGap = 8;

// What the window manager's frame adds around the window: known once it has been shown, else a
// usual title bar and border.
QMargins FrameOf(const QWidget* window) {
    const QRect outer = window->frameGeometry();
    const QRect inner = window->geometry();
    if (window->isVisible() && outer != inner)
        return {inner.left() - outer.left(), inner.top() - outer.top(),
                outer.right() - inner.right(), outer.bottom() - inner.bottom()};
    return {4, 32, 4, 4};
}

// The page is the help's own: dark text on a light sheet whatever the desktop's colours, so that
// its coloured headings and the green board pictures read the same under a dark theme.
void GiveLightPage(QTextBrowser* browser) {
    QPalette page = browser->palette();
    for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        page.setColor(group, QPalette::Base, QColor(255, 255, 250));
        page.setColor(group, QPalette::Text, QColor(20, 20, 20));
        page.setColor(group, QPalette::Link, QColor(0, 0, 190));
        page.setColor(group, QPalette::LinkVisited, QColor(100, 0, 130));
        page.setColor(group, QPalette::Highlight, QColor(160, 200, 255));
        page.setColor(group, QPalette::HighlightedText, QColor(0, 0, 0));
    }
    browser->setPalette(page);
}

}  // namespace

QString HelpTopicFile(int topic) {
    switch (topic) {
        case 1:
            return "new-game.html";
        case 6:
            return "licence.html";
        case 10:
            return "hints-and-tactics.html";
        default:
            return "contents.html";
    }
}

QString HelpWindowTitle(const QString& topic) {
    return topic.isEmpty() ? "Discora Help" : "Discora Help - " + topic;
}

HelpWindow::HelpWindow(const QString& folder, QWidget* owner)
    // A dialog in the window system's sense, so that X11 window managers keep it above the
    // full-screen game (Qt marks only dialogs and tool windows transient there); modeless.
    : QWidget(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                         Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint),
      folder_(folder) {
    setObjectName("helpWindow");
    setWindowTitle("Discora Help");
    setAttribute(Qt::WA_QuitOnClose, false);

    contents_ = MakeButton(this, "&Contents", "Show the list of help topics.");
    back_ = MakeButton(this, "&Back", "Go back to the page shown before.");
    forward_ = MakeButton(this, "&Forward", "Go forward again.");
    close_ = MakeButton(this, "C&lose", "Put the help away (Escape).");
    back_->setEnabled(false);
    forward_->setEnabled(false);

    browser_ = new HelpBrowser(folder_, this);
    // Pages follow the reader's font size; Ctrl with the wheel zooms further.
    browser_->document()->setDocumentMargin(12);
    GiveLightPage(browser_);

    auto* bar = new QHBoxLayout;
    for (QToolButton* button : {contents_, back_, forward_}) bar->addWidget(button);
    bar->addStretch();
    bar->addWidget(close_);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addLayout(bar);
    layout->addWidget(browser_);

    connect(contents_, &QToolButton::clicked, this, [this] { ShowPage(HelpTopicFile(0)); });
    connect(back_, &QToolButton::clicked, browser_, &QTextBrowser::backward);
    connect(forward_, &QToolButton::clicked, browser_, &QTextBrowser::forward);
    connect(close_, &QToolButton::clicked, this, &QWidget::close);
    connect(browser_, &QTextBrowser::backwardAvailable, back_, &QToolButton::setEnabled);
    connect(browser_, &QTextBrowser::forwardAvailable, forward_, &QToolButton::setEnabled);
    connect(browser_, &QTextBrowser::sourceChanged, this, &HelpWindow::ShowTitle);

    // Beside the game window rather than over it: the right-hand part of the screen.
    PlaceBeside(nullptr);
}

void HelpWindow::PlaceBeside(const QWidget* other) {
    QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) return;
    const QRect area = screen->availableGeometry();
    const QMargins frame = FrameOf(this);
    // The whole window, frame included, stays inside the screen's free area.
    const int tallest = area.height() - frame.top() - frame.bottom();
    const int widest = area.width() - frame.left() - frame.right();
    const int h = std::min(kPreferredSize.height(), tallest);
    if (!other || !other->isVisible()) {
        resize(std::min(kPreferredSize.width(), widest), h);
        move(area.right() + 1 - (width() + frame.left() + frame.right()), area.top());
        return;
    }
    const QRect taken = other->frameGeometry();
    const int roomRight = area.right() - taken.right() - kGap - frame.left() - frame.right();
    const int roomLeft = taken.left() - area.left() - kGap - frame.left() - frame.right();
    const int room = std::max(roomRight, roomLeft);
    // Narrower rather than over the game; only a screen without that much room beside it makes
    // the help cover part of it.
    const int narrowest = std::max(kNarrowest, minimumSizeHint().width());
    resize(std::min(widest, std::max(std::min(kPreferredSize.width(), room), narrowest)), h);
    // The size it took: its buttons may keep it wider than asked.
    const int outerWidth = width() + frame.left() + frame.right();
    const int outerHeight = height() + frame.top() + frame.bottom();
    const int left = roomRight >= roomLeft
                         ? std::min(taken.right() + 1 + kGap, area.right() + 1 - outerWidth)
                         : std::max(taken.left() - kGap - outerWidth, area.left());
    const int top = std::max(area.top(), std::min(taken.top(), area.bottom() + 1 - outerHeight));
    // move() places the frame's corner for a top-level window.
    move(left, top);
}

void HelpWindow::ShowTopic(int topic) {
    ShowPage(HelpTopicFile(topic));
    if (isMinimized()) showNormal();
    show();
    raise();
    activateWindow();
    browser_->setFocus();
}

void HelpWindow::ShowPage(const QString& file) {
    const QUrl page = QUrl::fromLocalFile(folder_ + "/" + file);
    if (!browser_->Shows(page)) {
        // Without its pages the window still opens and says what is missing.
        browser_->clear();
        browser_->setHtml(
            "<html><head><title>Page missing</title></head><body><p>The help "
            "page <b>" +
            file.toHtmlEscaped() + "</b> was not found in " + folder_.toHtmlEscaped() +
            ".</p></body></html>");
        ShowTitle();
        return;
    }
    browser_->setSource(page);
}

void HelpWindow::ShowTitle() {
    setWindowTitle(HelpWindowTitle(pageTitle()));
}

QString HelpWindow::pageTitle() const {
    return browser_->documentTitle();
}

QString HelpWindow::pageFile() const {
    return browser_->source().fileName();
}

void HelpWindow::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        close();
    } else if (event->key() == Qt::Key_F1) {
        ShowTopic(0);
    } else {
        QWidget::keyPressEvent(event);
    }
}

}  // namespace discora

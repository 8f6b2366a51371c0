#include "platform/help_window.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPalette>
#include <QScreen>
#include <QTextBrowser>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>
#include <algorithm>

#include "platform/translations.h"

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

// What the frame adds around the help: its frame on the desk, or for a window of its own the
// window manager's, known once it has been shown, else a usual title bar and border.
QMargins FrameOf(const QWidget* help, const QWidget* outer) {
    if (outer != help)
        return {help->x(), help->y(), outer->width() - help->x() - help->width(),
                outer->height() - help->y() - help->height()};
    const QRect whole = help->frameGeometry();
    const QRect inner = help->geometry();
    if (help->isVisible() && whole != inner)
        return {inner.left() - whole.left(), inner.top() - whole.top(),
                whole.right() - inner.right(), whole.bottom() - inner.bottom()};
    return {4, 32, 4, 4};
}

// The area the help stands in, in its outer window's coordinates: the desk, or the screen's free
// area.
QRect AreaOf(const QWidget* outer) {
    if (!outer->isWindow()) return outer->parentWidget()->rect();
    QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}

// Where `other` stands, frame included, in the same coordinates.
QRect PlaceOf(const QWidget* other) {
    return other->isWindow() ? other->frameGeometry() : other->geometry();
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

QString HelpPagePath(const QString& folder, const QString& language, const QString& file) {
    if (!language.isEmpty()) {
        const QString own = folder + "/" + language + "/" + file;
        if (QFileInfo::exists(own)) return own;
    }
    return folder + "/" + file;
}

QString HelpWindowTitle(const QString& topic) {
    return topic.isEmpty() ? HelpWindow::tr("Discora Help")
                           : HelpWindow::tr("Discora Help - %1").arg(topic);
}

HelpWindow::HelpWindow(const QString& folder)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint),
      folder_(folder) {
    setObjectName("helpWindow");
    setWindowTitle(tr("Discora Help"));
    setAttribute(Qt::WA_QuitOnClose, false);

    contents_ = MakeButton(this, tr("&Contents"), tr("Show the list of help topics."));
    back_ = MakeButton(this, tr("&Back"), tr("Go back to the page shown before."));
    forward_ = MakeButton(this, tr("&Forward"), tr("Go forward again."));
    close_ = MakeButton(this, tr("C&lose"), tr("Put the help away (Escape)."));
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

QWidget* HelpWindow::Outer() {
    return isWindow() ? this : parentWidget();
}

void HelpWindow::PlaceBeside(const QWidget* other, const QRect& keepClear) {
    QWidget* outer = Outer();
    const QRect area = AreaOf(outer);
    if (!area.isValid()) return;
    const QMargins frame = FrameOf(this, outer);
    const int frameWidth = frame.left() + frame.right();
    const int frameHeight = frame.top() + frame.bottom();
    // The whole window, frame included, stays inside the area.
    const int tallest = area.height() - frameHeight;
    const int widest = area.width() - frameWidth;
    const int h = std::min(kPreferredSize.height(), tallest);
    const int narrowest = std::min(widest, std::max(kNarrowest, minimumSizeHint().width()));
    if (!other || !other->isVisible()) {
        resize(std::min(kPreferredSize.width(), widest), h);
        outer->move(area.right() + 1 - (width() + frameWidth), area.top());
        return;
    }
    const QRect taken = PlaceOf(other);
    const int roomRight = area.right() - taken.right() - kGap - frameWidth;
    const int roomLeft = taken.left() - area.left() - kGap - frameWidth;
    int left = 0;
    if (std::max(roomRight, roomLeft) >= narrowest) {
        // Beside the window, narrower rather than over it.
        const bool right = roomRight >= roomLeft;
        resize(std::min(kPreferredSize.width(), right ? roomRight : roomLeft), h);
        const int outerWidth = width() + frameWidth;
        left = right ? taken.right() + 1 + kGap : taken.left() - kGap - outerWidth;
    } else {
        // No room beside it: at the edge of the area away from the board, as wide as the room
        // beside the board allows.
        const QRect board = keepClear.isValid() ? keepClear : taken;
        const bool right = board.center().x() <= area.center().x();
        const int room = right ? area.right() - board.right() - kGap - frameWidth
                               : board.left() - area.left() - kGap - frameWidth;
        resize(std::max(narrowest, std::min({room, kPreferredSize.width(), widest})), h);
        const int outerWidth = width() + frameWidth;
        left = right ? area.right() + 1 - outerWidth : area.left();
    }
    // The size it took: its buttons may keep it wider than asked.
    const int outerWidth = width() + frameWidth;
    const int outerHeight = height() + frameHeight;
    left = std::max(area.left(), std::min(left, area.right() + 1 - outerWidth));
    const int top = std::max(area.top(), std::min(taken.top(), area.bottom() + 1 - outerHeight));
    // move() places the frame's corner.
    outer->move(left, top);
}

void HelpWindow::ShowTopic(int topic) {
    ShowPage(HelpTopicFile(topic));
    QWidget* outer = Outer();
    if (outer->isMinimized()) outer->showNormal();
    show();
    outer->show();
    outer->raise();
    activateWindow();
    browser_->setFocus();
}

void HelpWindow::ShowPage(const QString& file) {
    const QUrl page = QUrl::fromLocalFile(HelpPagePath(folder_, ShownLanguage(), file));
    if (!browser_->Shows(page)) {
        // Without its pages the window still opens and says what is missing.
        browser_->clear();
        browser_->setHtml(
            tr("<html><head><title>Page missing</title></head><body><p>The help page <b>%1</b> "
               "was not found in %2.</p></body></html>")
                .arg(file.toHtmlEscaped(), folder_.toHtmlEscaped()));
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

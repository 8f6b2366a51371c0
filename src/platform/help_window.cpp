#include "platform/help_window.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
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

    browser_ = new QTextBrowser(this);
    browser_->setSearchPaths({folder_});
    browser_->setOpenExternalLinks(true);
    // Pages follow the reader's font size; Ctrl with the wheel zooms further.
    browser_->document()->setDocumentMargin(12);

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
    resize(560, 600);
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        resize(std::min(560, area.width()), std::min(640, area.height() - 40));
        move(area.right() - width() - 16, area.top() + 24);
    }
}

void HelpWindow::PlaceBeside(const QWidget* other) {
    QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen || !other || !other->isVisible()) return;
    const QRect area = screen->availableGeometry();
    const QRect taken = other->frameGeometry();
    const int gap = 8;
    const int roomRight = area.right() - taken.right() - gap;
    const int roomLeft = taken.left() - area.left() - gap;
    const int w = std::max(std::min(width(), std::max(roomRight, roomLeft)), 360);
    resize(w, height());
    const int left = roomRight >= roomLeft ? std::min(taken.right() + gap, area.right() - w)
                                           : std::max(taken.left() - gap - w, area.left());
    move(left, std::max(area.top(), std::min(taken.top(), area.bottom() - height())));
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
    const QString path = folder_ + "/" + file;
    if (!QFileInfo(path).isReadable()) {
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
    browser_->setSource(QUrl::fromLocalFile(path));
}

void HelpWindow::ShowTitle() {
    const QString title = pageTitle();
    setWindowTitle(title.isEmpty() ? "Discora Help" : "Discora Help - " + title);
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

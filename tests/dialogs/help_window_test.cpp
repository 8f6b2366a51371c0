// The help window on the program's own pages: the numbered topics, links, Back and Forward, and
// pages that hold together.
#include "platform/help_window.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QPalette>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QTextBrowser>
#include <QToolButton>
#include <cmath>

namespace discora::test {
namespace {

const QString kHelp = DISCORA_HELP_DIR;

QString PageText(const QString& page) {
    QFile file(kHelp + "/" + page);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

TEST(HelpWindow, NumberedTopicsOpenTheirPages) {
    struct Case {
        int topic;
        QString file, title;
    };
    const Case cases[] = {
        {0, "contents.html", "Contents"},   {1, "new-game.html", "Starting a new game"},
        {6, "licence.html", "The licence"}, {10, "hints-and-tactics.html", "Hints & Tactics"},
        {99, "contents.html", "Contents"},
    };
    HelpWindow help(kHelp);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.topic);
        help.ShowTopic(c.topic);
        EXPECT_TRUE(help.isVisible());
        EXPECT_EQ(help.pageFile(), c.file);
        EXPECT_EQ(help.pageTitle(), c.title);
        EXPECT_EQ(help.windowTitle(), "Discora Help - " + c.title);
    }
}

TEST(HelpWindow, LinksBackForwardAndContents) {
    HelpWindow help(kHelp);
    help.ShowTopic(10);
    EXPECT_FALSE(help.backButton()->isEnabled());

    // The first link of a page is the way back to the contents; the keyboard follows it.
    QTest::keyClick(help.browser(), Qt::Key_Tab);
    QTest::keyClick(help.browser(), Qt::Key_Return);
    EXPECT_EQ(help.pageFile(), "contents.html");
    QTest::keyClick(help.browser(), Qt::Key_Tab);
    QTest::keyClick(help.browser(), Qt::Key_Return);
    EXPECT_EQ(help.pageFile(), "how-to-play.html");

    help.backButton()->click();
    EXPECT_EQ(help.pageFile(), "contents.html");
    help.backButton()->click();
    EXPECT_EQ(help.pageFile(), "hints-and-tactics.html");
    EXPECT_FALSE(help.backButton()->isEnabled());
    help.forwardButton()->click();
    help.forwardButton()->click();
    EXPECT_EQ(help.pageFile(), "how-to-play.html");
    EXPECT_FALSE(help.forwardButton()->isEnabled());
    help.contentsButton()->click();
    EXPECT_EQ(help.pageFile(), "contents.html");

    // F1 in the help shows the contents; Escape puts the window away.
    help.ShowTopic(6);
    QTest::keyClick(help.browser(), Qt::Key_F1);
    EXPECT_EQ(help.pageFile(), "contents.html");
    QTest::keyClick(help.browser(), Qt::Key_Escape);
    EXPECT_FALSE(help.isVisible());
}

// Every link leads to a page of the help (and to an anchor on it, where it names one), every page
// is linked from somewhere, and every page's title is its heading, which the window shows as
// "Discora Help - <title>".
TEST(HelpWindow, EveryLinkLeadsToAPageAndEveryTitleIsItsPagesHeading) {
    const QStringList pages = QDir(kHelp).entryList({"*.html"}, QDir::Files);
    ASSERT_GE(pages.size(), 4);
    const QRegularExpression link(R"re(href="([^"#]*)(?:#([^"]*))?")re");
    const QRegularExpression heading(R"re(<h1>(.*?)</h1>)re");
    HelpWindow help(kHelp);
    QStringList reached{"contents.html"};
    for (const QString& page : pages) {
        SCOPED_TRACE(page.toStdString());
        const QString html = PageText(page);
        for (auto it = link.globalMatch(html); it.hasNext();) {
            const auto m = it.next();
            const QString target = m.captured(1).isEmpty() ? page : m.captured(1);
            if (target.startsWith("http")) continue;
            ASSERT_TRUE(QFile::exists(kHelp + "/" + target)) << target.toStdString();
            if (!m.captured(2).isEmpty()) {
                const QString anchor = m.captured(2);
                EXPECT_TRUE(
                    QRegularExpression("(id|name)=\"" + QRegularExpression::escape(anchor) + "\"")
                        .match(PageText(target))
                        .hasMatch())
                    << target.toStdString() << "#" << anchor.toStdString() << " has no anchor";
            }
            reached << target;
        }
        help.browser()->setSource(QUrl::fromLocalFile(kHelp + "/" + page));
        const QString h1 = heading.match(html).captured(1).replace("&amp;", "&");
        EXPECT_FALSE(help.pageTitle().isEmpty());
        EXPECT_EQ(help.pageTitle(), h1) << "the title is the page's heading";
        EXPECT_NE(help.pageTitle(), "Discora Help") << "the window would read it twice";
        EXPECT_EQ(help.windowTitle(), "Discora Help - " + help.pageTitle());
    }
    for (const QString& page : pages)
        EXPECT_TRUE(reached.contains(page)) << page.toStdString() << " is linked from nowhere";
}

// The window keeps to the screen's free area beside the game, narrower rather than over it, and
// no page then needs a sideways scroll bar.
TEST(HelpWindow, FitsBesideTheGameAndItsPagesFitItsWidth) {
    QScreen* screen = QGuiApplication::primaryScreen();
    ASSERT_NE(screen, nullptr);
    const QRect area = screen->availableGeometry();
    struct Case {
        const char* what;
        QRect game;  // the game window, frame included
    };
    // The game window's usual size, centred, and at the right and left edges.
    const QSize game(480, 420);
    const Case cases[] = {
        {"centred", QRect(QPoint(area.center().x() - game.width() / 2, area.top() + 100), game)},
        {"at the left", QRect(area.topLeft(), game)},
        {"at the right", QRect(QPoint(area.right() - game.width() + 1, area.top()), game)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QWidget gameWindow;
        gameWindow.setGeometry(c.game);
        gameWindow.show();
        HelpWindow help(kHelp);
        help.PlaceBeside(&gameWindow);
        help.ShowTopic(0);
        const QRect placed = help.frameGeometry();
        EXPECT_TRUE(area.contains(placed))
            << "runs off the screen's free area: " << placed.x() << "," << placed.y() << " "
            << placed.width() << "x" << placed.height() << " in " << area.width() << "x"
            << area.height();
        if (area.width() - gameWindow.frameGeometry().width() >= 2 * 260)
            EXPECT_FALSE(placed.intersects(gameWindow.frameGeometry()))
                << "covers the game though there is room beside it";
    }
    HelpWindow help(kHelp);
    help.resize(260, 500);
    help.show();
    for (const QString& page : QDir(kHelp).entryList({"*.html"}, QDir::Files)) {
        help.browser()->setSource(QUrl::fromLocalFile(kHelp + "/" + page));
        QCoreApplication::processEvents();
        EXPECT_EQ(help.browser()->horizontalScrollBar()->maximum(), 0)
            << page.toStdString() << " needs a sideways scroll bar at 260 pixels";
    }
}

// Under a dark desktop palette the page stays a light sheet with dark text, so that its red and
// green headings and the board pictures read as they do under a light one.
TEST(HelpWindow, ReadableUnderADarkTheme) {
    const QPalette saved = QApplication::palette();
    QPalette dark;
    dark.setColor(QPalette::Window, QColor(35, 35, 38));
    dark.setColor(QPalette::WindowText, QColor(230, 230, 230));
    dark.setColor(QPalette::Base, QColor(25, 25, 28));
    dark.setColor(QPalette::Text, QColor(230, 230, 230));
    dark.setColor(QPalette::Button, QColor(45, 45, 48));
    dark.setColor(QPalette::ButtonText, QColor(230, 230, 230));
    QApplication::setPalette(dark);
    const QString shots = qEnvironmentVariable("DISCORA_HELP_SHOTS");
    for (const bool darkTheme : {false, true}) {
        SCOPED_TRACE(darkTheme ? "dark" : "light");
        QApplication::setPalette(darkTheme ? dark : saved);
        HelpWindow help(kHelp);
        help.resize(520, 600);
        help.ShowTopic(10);
        QCoreApplication::processEvents();
        const QImage page = help.browser()->viewport()->grab().toImage();
        // The sheet behind the text, just inside its top-left corner.
        EXPECT_GT(qGray(page.pixel(4, 4)), 200) << "the page is not light";
        // The heading's colour against the sheet: WCAG contrast of at least 4.5.
        const auto luminance = [](QColor c) {
            const auto channel = [](double v) {
                v /= 255.0;
                return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
            };
            return 0.2126 * channel(c.red()) + 0.7152 * channel(c.green()) +
                   0.0722 * channel(c.blue());
        };
        const QColor sheet = help.browser()->palette().color(QPalette::Base);
        const QColor text = help.browser()->palette().color(QPalette::Text);
        for (const QColor ink : {text, QColor("#800000"), QColor("#006000")}) {
            const double a = luminance(sheet) + 0.05, b = luminance(ink) + 0.05;
            EXPECT_GE(std::max(a, b) / std::min(a, b), 4.5) << ink.name().toStdString();
        }
        if (!shots.isEmpty())
            help.grab().save(shots + (darkTheme ? "/help-dark.png" : "/help-light.png"));
    }
    QApplication::setPalette(saved);
}

TEST(HelpWindow, MissingPagesAreSaidSo) {
    HelpWindow help("/nonexistent/help");
    help.ShowTopic(10);
    EXPECT_TRUE(help.isVisible());
    EXPECT_EQ(help.pageTitle(), "Page missing");
    EXPECT_TRUE(help.browser()->toPlainText().contains("hints-and-tactics.html"));
}

}  // namespace
}  // namespace discora::test

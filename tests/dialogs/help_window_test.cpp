// The help window on the program's own pages: the numbered topics, links, Back and Forward, and
// pages that hold together.
#include "platform/help_window.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTest>
#include <QTextBrowser>
#include <QToolButton>

namespace discora::test {
namespace {

const QString kHelp = DISCORA_HELP_DIR;

TEST(HelpWindow, NumberedTopicsOpenTheirPages) {
    struct Case {
        int topic;
        QString file, title;
    };
    const Case cases[] = {
        {0, "contents.html", "Discora Help"},  {1, "new-game.html", "Starting a new game"},
        {6, "licence.html", "The licence"},    {10, "hints-and-tactics.html", "Hints & Tactics"},
        {99, "contents.html", "Discora Help"},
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

TEST(HelpWindow, EveryPageHasATitleAndEveryLinkAPage) {
    const QStringList pages = QDir(kHelp).entryList({"*.html"}, QDir::Files);
    ASSERT_GE(pages.size(), 4);
    const QRegularExpression link(R"re(href="([^"#]+)")re");
    HelpWindow help(kHelp);
    QStringList reached{"contents.html"};
    for (const QString& page : pages) {
        SCOPED_TRACE(page.toStdString());
        QFile file(kHelp + "/" + page);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QString html = QString::fromUtf8(file.readAll());
        for (auto it = link.globalMatch(html); it.hasNext();) {
            const QString target = it.next().captured(1);
            EXPECT_TRUE(QFile::exists(kHelp + "/" + target)) << target.toStdString();
            reached << target;
        }
        help.browser()->setSource(QUrl::fromLocalFile(kHelp + "/" + page));
        EXPECT_FALSE(help.pageTitle().isEmpty());
    }
    for (const QString& page : pages)
        EXPECT_TRUE(reached.contains(page)) << page.toStdString() << " is linked from nowhere";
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

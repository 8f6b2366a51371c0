// The help viewer on a copy of the program's help folder with hostile files planted in it: it
// shows the folder's own regular files and nothing else, never waits on a file and never reads
// more than its bound; web addresses go to the desktop.
#include "platform/help_browser.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QDesktopServices>
#include <QTest>
#include <filesystem>
#include <functional>
#include <string>

#include "platform/help_window.h"
#include "support/scratch_folder.h"

namespace discora::test {
namespace {

namespace fs = std::filesystem;

// Plants pipes, device links, oversized pages and links out of the folder in a scratch copy of the
// help pages, then checks what the viewer will read. The first test asks ReadHelpFile directly,
// one address at a time; the second goes through a real HelpWindow, following a link on a planted
// page by keyboard. Files outside the copy hold a marker text, so a leak shows up as that text in
// the result. Web addresses are caught by a handler, so no browser is started.
const QString kHelp = DISCORA_HELP_DIR;
constexpr const char* kSecret = "NOT-FOR-THE-HELP";

// Receives the addresses the desktop would be asked to open.
class DesktopHandler : public QObject {
    Q_OBJECT
  public:
    QList<QUrl> opened;
  public slots:
    // Called by its name through Qt's meta-object, so it has to stay a slot, and renaming it means
    // changing the string given to setUrlHandler.
    void Open(const QUrl& url) { opened << url; }
};

// <scratch>/program/help: a copy of the help pages beside a file they must not reach.
class PlantedHelp : public ::testing::Test {
  protected:
    // The copy takes the files directly in the help folder and not those in subfolders. One marked
    // file lies beside the copy, where ../secret.html leads, and the other a level higher in the
    // scratch folder.
    PlantedHelp() {
        fs::create_directories(help);
        fs::copy(kHelp.toStdString(), help);
        WriteBytes(scratch / "secret.txt", kSecret);
        WriteBytes(scratch / "program/secret.html", std::string("<p>") + kSecret + "</p>");
    }
    std::string Plant(const std::string& name) const { return help + "/" + name; }
    QString Folder() const { return QString::fromStdString(help); }
    QUrl Url(const std::string& name) const {
        return QUrl::fromLocalFile(QString::fromStdString(Plant(name)));
    }

    ScratchFolder scratch;
    // Built from scratch, so it must stay declared after it: members are set up in the order they
    // are declared.
    const std::string help = scratch / "program/help";
};

TEST_F(PlantedHelp, OnlyRegularFilesOfTheHelpFolderAreRead) {
    ASSERT_EQ(::mkfifo(Plant("pipe.html").c_str(), 0600), 0);
    fs::create_symlink("/dev/zero", Plant("zero.html"));
    // A relative link is followed from the folder it lies in, so this one ends at
    // program/secret.html, outside the help folder, though its own name is inside.
    fs::create_symlink("../secret.html", Plant("way-out.html"));
    // Links as such are allowed; what counts is where they end, and this one stays in the folder.
    fs::create_symlink("contents.html", Plant("same-page.html"));
    fs::create_directory(Plant("folder.html"));
    // One byte over the bound is refused, while the next page, exactly at the bound, is read.
    WriteBytes(Plant("big.html"), std::string(kHelpFileLimit + 1, 'x'));
    WriteBytes(Plant("limit.html"), std::string(kHelpFileLimit, 'x'));

    struct Case {
        const char* name;
        QUrl url;
        bool read;
    };
    const QString outside = QString::fromStdString(scratch / "secret.txt");
    // The refused addresses fail for different reasons: where they lead, what kind of file is
    // there, its size, or a scheme that is not a local file.
    const Case cases[] = {
        {"a page of the folder", Url("contents.html"), true},
        {"a page by its name alone", QUrl("rules.html"), true},
        {"a link to a page of the folder", Url("same-page.html"), true},
        {"a page at the size bound", Url("limit.html"), true},
        {"a file elsewhere", QUrl::fromLocalFile(outside), false},
        {"a file elsewhere as file: text", QUrl("file://" + outside), false},
        {"up and out of the folder", QUrl("../secret.html"), false},
        {"up and out from a page's address", Url("../secret.html"), false},
        {"a link out of the folder", Url("way-out.html"), false},
        {"a pipe", Url("pipe.html"), false},
        {"a link to a device", Url("zero.html"), false},
        {"a device", QUrl::fromLocalFile("/dev/zero"), false},
        {"a folder", Url("folder.html"), false},
        {"a page over the size bound", Url("big.html"), false},
        {"a missing page", Url("missing.html"), false},
        {"a web address", QUrl("https://example.org/contents.html"), false},
        {"a resource of the program", QUrl("qrc:/contents.html"), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto bytes = ReadHelpFile(Folder(), c.url);
        EXPECT_EQ(bytes.has_value(), c.read);
        if (bytes) {
            EXPECT_FALSE(bytes->contains(kSecret));
        }
    }
    // The full address of a page in the copy and its bare name in the original folder must give
    // the same bytes, so reading changes nothing in them.
    EXPECT_EQ(ReadHelpFile(Folder(), Url("contents.html")),
              ReadHelpFile(kHelp, QUrl("contents.html")));
    EXPECT_FALSE(ReadHelpFile(QString::fromStdString(scratch / "none"), QUrl("contents.html")));
}

TEST_F(PlantedHelp, PlantedPageReachesNothingOutsideTheFolder) {
    ASSERT_EQ(::mkfifo(Plant("pipe.png").c_str(), 0600), 0);
    fs::create_symlink("/dev/zero", Plant("zero.png"));
    const std::string outside = scratch / "secret.txt";
    DesktopHandler desktop;
    // Takes https addresses away from the desktop for this test and collects them instead.
    QDesktopServices::setUrlHandler("https", &desktop, "Open");

    struct Case {
        const char* name;
        std::string link;
        std::string pageAfter;  // the page on show after the link has been followed
    };
    // An empty pageAfter means the planted page stays on show. That holds for the web address too,
    // which goes to the handler and leaves the help where it was.
    const Case cases[] = {
        {"a file elsewhere", "file://" + outside, ""},
        {"up and out of the folder", "../secret.html", ""},
        {"a pipe in the folder", "pipe.png", ""},
        {"a device", "file:///dev/zero", ""},
        {"a page of the folder", "rules.html", "rules.html"},
        {"a web address", "https://example.org/", ""},
    };
    HelpWindow window(Folder());
    // Puts the window on screen before any keys are sent to its browser.
    window.ShowTopic(0);
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A page of its own for each case, with pictures that are a pipe and a device.
        const std::string page = "planted" + std::to_string(n++) + ".html";
        // The case's link is the one link on the page, so a single Tab reaches it. The pictures
        // are asked for as the page is laid out: reading the pipe could wait without end, and the
        // device never runs out.
        WriteBytes(Plant(page), "<html><head><title>Planted</title></head><body><p><a href=\"" +
                                    c.link +
                                    "\">go</a></p><img src=\"pipe.png\"><img src=\"zero.png\">"
                                    "<img src=\"file:///dev/zero\"></body></html>");
        window.browser()->setSource(Url(page));
        // Stops here if the page did not open, since the keys below would then act on some other
        // page.
        ASSERT_EQ(window.pageFile().toStdString(), page) << "the planted page shows";
        EXPECT_EQ(window.pageTitle(), "Planted");

        QTest::keyClick(window.browser(), Qt::Key_Tab);
        QTest::keyClick(window.browser(), Qt::Key_Return);
        EXPECT_EQ(window.pageFile().toStdString(), c.pageAfter.empty() ? page : c.pageAfter);
        EXPECT_FALSE(window.browser()->toPlainText().contains(kSecret));
    }
    // Of the six links followed, the web address alone reaches the desktop; the file addresses
    // must not be handed on either.
    EXPECT_EQ(desktop.opened, QList<QUrl>{QUrl("https://example.org/")});
    QDesktopServices::unsetUrlHandler("https");
}

}  // namespace
}  // namespace discora::test

#include "help_browser_test.moc"

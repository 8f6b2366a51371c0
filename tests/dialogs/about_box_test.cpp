// The About box: the licence text it loads, how clicks and keys close it, and the Close label's
// hover rule.
#include "dialogs/about_box.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTest>
#include <filesystem>
#include <fstream>
#include <functional>
#include <vector>

#include "files/license_text.h"
#include "maker.h"
#include "platform/screen.h"
#include "support/qt_wait.h"
#include "support/scratch_folder.h"
#include "widgets/label_button.h"
#include "widgets/twips.h"

namespace discora::test {
namespace {

// Drives the real About box with mouse and key events and checks its text, its closing slide and
// its requests to the program. The fixture points a recording host at a scratch folder, so a test
// plants license.txt there first, then calls Open, acts on the box and looks at what the host and
// the move recorder wrote down. The box deletes itself when it closes, so the fixture follows it
// through a QPointer and lets the deferred deletion run before asking whether it is gone. One host
// and one recorder serve a whole test, so their counts carry over from case to case unless
// cleared.
class FakeAboutHost : public AboutHost {
  public:
    // Has to be set before the act that closes the box; the slide cases set it ahead of Open.
    bool animate = false;
    std::string folder;
    // A running total that no test sets back, so the expected values in the hover steps are sums
    // so far, not sounds per step.
    int hoverSounds = 0;
    std::vector<std::string> opened;
    std::vector<int> helpTopics;

    bool AnimateWindows() const override { return animate; }
    void PlayHoverSound() override { ++hoverSounds; }
    void OpenWebAddress(const std::string& address) override { opened.push_back(address); }
    void ShowHelp(int topic) override { helpTopics.push_back(topic); }
    std::string ProgramFolder() const override { return folder; }
};

// Writes down every place the box is moved to, in pixels from the top of the screen.
class MoveRecorder : public QObject {
  public:
    // Filled by every move the box reports, those made while it is being placed included, so the
    // slide test empties it just before the click or key.
    std::vector<int> tops;
    // Qt sends the move event after the position has changed, so y() is already the new place. The
    // cast holds because the filter is installed on the box alone, and returning false lets the
    // box handle the event as usual.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Move) tops.push_back(static_cast<QWidget*>(watched)->y());
        return false;
    }
};

// Hands the move to the widget before returning, so its effect can be checked on the next line.
// The real pointer stays where it is, which keeps the result independent of where it happens to
// lie.
void MoveMouse(QWidget* widget, QPoint at = {3, 3}) {
    QMouseEvent event(QEvent::MouseMove, QPointF(at), widget->mapToGlobal(QPointF(at)),
                      Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

// A point of the box where none of its controls lies.
const QPoint kBackground(2, 2);

// TearDown deletes the box before the members go, so the host it holds and the filter installed on
// it both outlive it.
class AboutBoxTest : public ::testing::Test {
  protected:
    void SetUp() override { host.folder = scratch.Path(); }
    // A box that has closed and been deleted leaves a null pointer here, and deleting null does
    // nothing.
    void TearDown() override { delete box.data(); }

    // The box from an earlier case must be gone before this is called again, because the pointer
    // is overwritten and nothing else would delete the old one.
    void Open() {
        box = new frmAbout(host, nullptr);
        box->show();
        box->installEventFilter(&moves);
    }
    void WriteLicense(const std::string& bytes) {
        // Binary mode keeps the line ends exactly as the case spells them. The stream is a
        // temporary, so the file is written out and closed by the end of this statement, before
        // the box reads it.
        std::ofstream(scratch / "license.txt", std::ios::binary) << bytes;
    }
    // Lets the box's deferred deletion happen; true when it is gone.
    bool Gone() {
        // Names the deferred deletions outright, for all receivers, because ordinary event
        // processing may leave them waiting for the loop they were posted from.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return box.isNull();
    }

    ScratchFolder scratch;
    FakeAboutHost host;
    QPointer<frmAbout> box;
    MoveRecorder moves;
};

// Each case is checked twice, as read and as shown. In the first, the lone \r after "two" becomes
// \r\n and "three" gains a line end, yet the box shows three lines, as the last line end opens no
// fourth one.
TEST_F(AboutBoxTest, LicenceTextAsLoaded) {
    struct Case {
        const char* name;
        std::optional<std::string> file;  // nothing: no license.txt
        std::string stored;               // the text with its line ends, as read
        QStringList shown;
    };
    // An empty file counts as a licence: it reads as an empty text, not as nothing, and splitting
    // an empty text gives one empty line. The missing file comes after the loop, so each case here
    // has contents to write.
    const Case cases[] = {
        {"three lines, no final line end",
         "one\r\ntwo\rthree",
         "one\r\ntwo\r\nthree\r\n",
         {"one", "two", "three"}},
        {"plain line feeds", "one\ntwo\n", "one\r\ntwo\r\n", {"one", "two"}},
        {"a blank line is kept",
         "one\r\n\r\nthree\r\n",
         "one\r\n\r\nthree\r\n",
         {"one", "", "three"}},
        {"empty file", "", "", {""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WriteLicense(*c.file);
        EXPECT_EQ(ReadLicenseText(scratch / "license.txt"), c.stored);
        Open();
        EXPECT_EQ(box->License->toPlainText().split('\n'), c.shown);
        // Open makes a new box for the next case, so this one is deleted by hand; the QPointer
        // turns null with it.
        delete box.data();
    }

    std::filesystem::remove(scratch / "license.txt");
    EXPECT_EQ(ReadLicenseText(scratch / "license.txt"), std::nullopt);
    Open();
    const QStringList lines = box->License->toPlainText().split('\n');
    EXPECT_EQ(lines.size(), 5) << "our five lines stand in for a missing licence";
    EXPECT_TRUE(box->License->toPlainText().contains("license.txt"));
    EXPECT_TRUE(box->License->isReadOnly());
}

// What stands in license.txt's place beside the program may be anything: only a regular file is
// read, and nothing else holds the box up or lets it grow without end.
TEST_F(AboutBoxTest, LicenceThatIsNoRegularFileGivesTheDisclaimer) {
    const std::string path = scratch / "license.txt";
    struct Case {
        const char* name;
        // Run once the path is free, since making a folder, pipe or link fails where something
        // already stands.
        std::function<void()> plant;
    };
    // Opening a pipe for reading normally waits for a writer, and /dev/zero has no end, so a plain
    // read would hang on the one and grow without end on the other. The folders and the dangling
    // link give no text at all.
    const Case cases[] = {
        {"a folder", [&] { std::filesystem::create_directory(path); }},
        {"a pipe no one writes to", [&] { ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0); }},
        {"a link to /dev/zero", [&] { std::filesystem::create_symlink("/dev/zero", path); }},
        {"a link to a folder", [&] { std::filesystem::create_directory_symlink("/", path); }},
        {"a link to nowhere", [&] { std::filesystem::create_symlink(scratch / "gone", path); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Removes a link itself and not what it points to, which matters here because one case
        // links to the root folder. Finding nothing at the path is no error, as in the first
        // round.
        std::filesystem::remove_all(path);
        c.plant();
        EXPECT_EQ(ReadLicenseText(path), std::nullopt);
        Open();
        EXPECT_EQ(box->License->toPlainText().split('\n').size(), 5);
        EXPECT_TRUE(box->License->toPlainText().contains("license.txt"));
        delete box.data();
    }
}

TEST_F(AboutBoxTest, LongLicenceIsCutAtTheLastLineEndWithinTheLimit) {
    const std::string line(99, 'x');
    std::string lines;
    while (lines.size() < 3 * kLicenseTextLimit) lines += line + "\n";
    // A line is 99 letters and its line end, 100 bytes. Were the limit 1050, ten lines would fit
    // and the 50 bytes begun of the eleventh would be dropped.
    const std::size_t whole = kLicenseTextLimit / (line.size() + 1);  // lines that fit

    struct Case {
        const char* name;
        std::string file;
        std::size_t shownLines, lastLineLength;
    };
    // Without a line end there is nowhere to cut, so the text stops at the limit itself. A file of
    // exactly the limit loses nothing: its last byte is the line end, which leaves one line a byte
    // shorter than the limit.
    const Case cases[] = {
        {"lines of a hundred bytes", lines, whole, line.size()},
        {"no line end at all", std::string(3 * kLicenseTextLimit, 'y'), 1, kLicenseTextLimit},
        {"exactly the limit", std::string(kLicenseTextLimit - 1, 'z') + "\n", 1,
         kLicenseTextLimit - 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WriteLicense(c.file);
        const auto text = ReadLicenseText(scratch / "license.txt");
        ASSERT_TRUE(text);
        // The stored text may pass the limit, because line ends are made \r\n after the cut. That
        // adds one byte for each \n, or two where the last line had no end, so two per line is
        // enough.
        EXPECT_LE(text->size(), kLicenseTextLimit + 2 * c.shownLines);
        Open();
        const QStringList shown = box->License->toPlainText().split('\n');
        EXPECT_EQ(static_cast<std::size_t>(shown.size()), c.shownLines);
        EXPECT_EQ(static_cast<std::size_t>(shown.back().size()), c.lastLineLength);
        delete box.data();
    }
}

// A click slides in steps of 150 twips if the host animates windows and otherwise closes the box
// in place; a key slides in steps of 200 whatever the host says.
TEST_F(AboutBoxTest, ClicksCloseWithTheirSlideKeysAlwaysSlide) {
    const int screenHeight = ScreenSizeTwips().height();
    struct Case {
        const char* name;
        bool animate;
        std::function<void(frmAbout&)> act;
        int stepTwips;  // 0: closes where it stands
    };
    auto click = [](QWidget* w, QPoint at = {5, 5}) {
        QTest::mouseClick(w, Qt::LeftButton, {}, at);
    };
    const Case cases[] = {
        {"Close label, no animation", false, [&](frmAbout& b) { click(b.okbtn); }, 0},
        {"background, no animation", false, [&](frmAbout& b) { click(&b, kBackground); }, 0},
        {"Close label, animated", true, [&](frmAbout& b) { click(b.okbtn); }, 150},
        {"background, animated", true, [&](frmAbout& b) { click(&b, kBackground); }, 150},
        {"picture, animated", true, [&](frmAbout& b) { click(b.imgLogo); }, 150},
        {"product name, animated", true, [&](frmAbout& b) { click(b.lblProductName); }, 150},
        {"key, no animation", false, [](frmAbout& b) { QTest::keyClick(&b, Qt::Key_X); }, 200},
        {"key, animated", true, [](frmAbout& b) { QTest::keyClick(&b, Qt::Key_Return); }, 200},
        {"key in the licence text", false,
         [](frmAbout& b) { QTest::keyClick(b.License, Qt::Key_Space); }, 200},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        host.animate = c.animate;
        Open();
        const int startTwips = box->y() * kTwipsPerPixel;
        // Drops the moves of the previous case and of the box's placing, so that what follows is
        // the slide alone.
        moves.tops.clear();
        c.act(*box);
        // The slide runs on the event loop once the click or key has been handled.
        ASSERT_TRUE(WaitUntil([&] { return Gone(); }));
        // Without a slide the box must close where it stands, so a single recorded move is a
        // failure.
        if (c.stepTwips == 0) {
            EXPECT_TRUE(moves.tops.empty());
            continue;
        }
        // One place per step from where it stood down to the foot of the screen.
        const int steps = (screenHeight - startTwips) / c.stepTwips + 1;
        // With a screen 9000 twips high, a start at 3000 and steps of 150, there are 6000 / 150 +
        // 1 = 41 places. The first is where the box already stands and causes no move event, so 40
        // are recorded.
        ASSERT_EQ(static_cast<int>(moves.tops.size()), steps - 1)
            << "the first place is where it stood";
        // Places are whole pixels while a step in twips need not be, so neighbouring gaps may
        // differ from the exact step by up to a pixel.
        for (std::size_t i = 1; i < moves.tops.size(); ++i)
            EXPECT_NEAR(moves.tops[i] - moves.tops[i - 1], c.stepTwips / double(kTwipsPerPixel),
                        1.0);
        // The last place lies less than one step above the foot of the screen; the extra pixel
        // allows for rounding.
        EXPECT_GT(moves.tops.back() * kTwipsPerPixel, screenHeight - c.stepTwips - kTwipsPerPixel);
    }
}

TEST_F(AboutBoxTest, ClicksThatDoNothingAndTheWebAddress) {
    Open();
    // The licence text takes its mouse events on its viewport, so the click goes there and not to
    // the text widget.
    for (QWidget* w : {static_cast<QWidget*>(box->License->viewport()),
                       static_cast<QWidget*>(box->Label3), static_cast<QWidget*>(box->Label1)})
        QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(4, 4));
    // Gone runs any waiting deletion first, so a box that had closed itself would be noticed here.
    EXPECT_FALSE(Gone());
    EXPECT_TRUE(box->isVisible());
    EXPECT_TRUE(host.opened.empty());

    QTest::mouseClick(box->Label2, Qt::LeftButton, {}, QPoint(4, 4));
    QTest::mouseClick(box->Picture1, Qt::LeftButton, {}, QPoint(4, 4));
    // One entry from the label and one from the picture, which also shows that a click is not
    // passed on twice.
    EXPECT_EQ(host.opened, (std::vector<std::string>{maker::kWebAddress, maker::kWebAddress}));
    EXPECT_EQ(box->Label2->text(), maker::kWebAddress);
    EXPECT_EQ(box->Picture1->toolTip(), maker::kName);
    EXPECT_FALSE(Gone()) << "the web address leaves the box open";

    // F1 asks for the help's contents and leaves the box open.
    QTest::keyClick(box, Qt::Key_F1);
    EXPECT_EQ(host.helpTopics, std::vector<int>{0});
    EXPECT_FALSE(Gone());
}

TEST_F(AboutBoxTest, CloseLabelLightsOnceForEachEntryFromTheBoxOrTheLicence) {
    using Look = frmAbout::CloseLook;
    Open();
    const QPalette& system = QApplication::palette();
    EXPECT_EQ(box->closeLook(), Look::AsDesigned);
    EXPECT_EQ(box->okbtn->textColor(), system.color(QPalette::WindowText));

    // Straight onto the label from outside: nothing changes, nothing sounds.
    MoveMouse(box->okbtn);
    EXPECT_EQ(box->closeLook(), Look::AsDesigned);
    EXPECT_EQ(host.hoverSounds, 0);

    struct Step {
        const char* over;
        Look look;
        int sounds;
    };
    // Counts entries, not moves: the second move over the label leaves the total at 1. Passing
    // over the licence or the background sets the label back to Normal, so the next move onto it
    // sounds again, giving 2 and then 3.
    const Step steps[] = {
        {"background", Look::Normal, 0}, {"close", Look::Lit, 1}, {"close", Look::Lit, 1},
        {"licence", Look::Normal, 1},    {"close", Look::Lit, 2}, {"background", Look::Normal, 2},
        {"close", Look::Lit, 3},
    };
    for (const Step& s : steps) {
        const std::string over = s.over;
        if (over == "background") MoveMouse(box, kBackground);
        if (over == "licence") MoveMouse(box->License->viewport());
        if (over == "close") MoveMouse(box->okbtn);
        SCOPED_TRACE(over);
        EXPECT_EQ(box->closeLook(), s.look);
        EXPECT_EQ(host.hoverSounds, s.sounds);
    }
    // The last step ended on the label, so it is still lit.
    EXPECT_EQ(box->okbtn->textColor(), QColor(255, 255, 0));
    MoveMouse(box, kBackground);
    // Once the pointer has been over the box, the unlit label takes the button text colour and
    // does not go back to the window text colour it opened with.
    EXPECT_EQ(box->okbtn->textColor(), system.color(QPalette::ButtonText));
}

}  // namespace
}  // namespace discora::test

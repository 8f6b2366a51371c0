/*
 * Drives the keyboard dialog against a fake game and checks what it shows, what it stores and what
 * it asks for. The requests the fake writes down share one log, so a test can look at the first
 * entry, the last one or a count. Each test opens the dialog through the fixture, which loads the
 * keys before showing the window, and then types, clicks or sends mouse moves. A dialog that
 * closes deletes itself, so the fixture holds it by a QPointer, which turns null when that
 * happens.
 */
#include "dialogs/keyboard_dialog.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QRadioButton>
#include <QTest>
#include <string>
#include <vector>

#include "platform/game_clock.h"
#include "platform/screen.h"
#include "support/qt_wait.h"
#include "widgets/label_button.h"

namespace discora::test {
namespace {

// The game as the dialog sees it: keys in memory, every other request written down.
class FakeKeyboardHost : public KeyboardHost {
  public:
    KeyboardKeys keys{"W", "S", "A", "D", "Enter", true};
    bool animate = false;
    std::vector<std::string> log;

    KeyboardKeys CurrentKeys() const override { return keys; }
    void SetArrowKeys(bool on) override { keys.arrowKeys = on; }
    void SetKeys(const std::string& click, const std::string& up, const std::string& down,
                 const std::string& left, const std::string& right) override {
        // The click key comes first in the call but fifth in KeyboardKeys. The arrow keys' choice
        // is carried over, because it arrives separately through SetArrowKeys.
        keys = {up, down, left, right, click, keys.arrowKeys};
    }
    bool AnimateWindows() const override { return animate; }
    void PlayHoverSound() override { log.push_back("hover sound"); }
    // Answers Ok at once, so no test has to close a real message window.
    MsgResult MessageBox(const std::string& text, MsgIcon, MsgButtons,
                         const std::string& title) override {
        log.push_back("[" + title + "] " + text);
        return MsgResult::Ok;
    }
    void OpenHelp() override { log.push_back("help"); }
    void HideGameWindow() override { log.push_back("game window hidden"); }
    void RestoreGameWindow() override { log.push_back("game window restored"); }
};

class KeyboardDialogTest : public ::testing::Test {
  protected:
    void Open() {
        // Overwrites the pointer without deleting what it held, so an earlier dialog must be gone
        // before the next Open.
        dialog = new KeyCustom(host);
        dialog->Load();
        dialog->show();
    }
    // If the dialog has already deleted itself the pointer is null, and deleting null does
    // nothing.
    void TearDown() override { delete dialog.data(); }
    // A mouse movement over widget, delivered as the window system would.
    static void MoveOver(QWidget* widget) {
        QMouseEvent move(QEvent::MouseMove, QPointF(2, 2), widget->mapToGlobal(QPointF(2, 2)),
                         Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        // sendEvent delivers before it returns, so the effect can be checked on the next line
        // without running the event loop.
        QApplication::sendEvent(widget, &move);
    }
    void MoveOverBackground() { MoveOver(dialog); }
    // Counts over the whole log, including entries from a dialog opened earlier in the same test.
    int HoverSounds() const {
        return static_cast<int>(std::count(host.log.begin(), host.log.end(), "hover sound"));
    }

    FakeKeyboardHost host;
    QPointer<KeyCustom> dialog;
};

TEST_F(KeyboardDialogTest, LoadShowsTheKeysAsTheirChangeHandlersLeaveThem) {
    struct Case {
        KeyboardKeys keys;
        bool enterChosen;
        const char* help;
        const char* up;
    };
    const Case cases[] = {
        {{"W", "S", "A", "D", "Enter", true}, true, "Current keyboard settings.", "W"},
        {{"w", "s", "a", "d", "ENTER", false}, true, "Current keyboard settings.", "W"},
        {{"i", "k", "j", "l", "q", true}, false, "Use q as left click.", "I"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys.click);
        host.keys = c.keys;
        Open();
        EXPECT_EQ(host.log.front(), "game window hidden");
        // "ENTER" in the second case still selects the Enter option, so the spelling's case does
        // not matter when loading.
        EXPECT_EQ(dialog->Option1->isChecked(), c.enterChosen);
        EXPECT_EQ(dialog->enter->isVisibleTo(dialog), c.enterChosen);
        EXPECT_EQ(dialog->LeftClk->isVisibleTo(dialog), !c.enterChosen);
        EXPECT_EQ(dialog->status->text(), c.help);
        EXPECT_EQ(dialog->TextUp->text(), c.up);
        EXPECT_EQ(dialog->Check1->isChecked(), c.keys.arrowKeys);
        // Typing into a movement box shows its direction, but filling the boxes while loading must
        // leave none shown.
        EXPECT_EQ(dialog->shownDirection(), 0);
        delete dialog.data();
        // The next round expects its own "game window hidden" at the front of the log, so nothing
        // from this round may stay.
        host.log.clear();
    }
}

TEST_F(KeyboardDialogTest, TypingAMovementKeyUpperCasesItAndShowsItsDirection) {
    Open();
    const std::pair<QLineEdit*, int> boxes[] = {
        {dialog->TextUp, 1}, {dialog->TextDown, 2}, {dialog->TextRight, 3}, {dialog->TextLeft, 4}};
    for (auto [box, direction] : boxes) {
        // Load has put a key in the box; with it gone, the text after typing can be exactly "Q".
        box->clear();
        QTest::keyClicks(box, "q");
        EXPECT_EQ(box->text(), "Q");
        EXPECT_EQ(dialog->shownDirection(), direction);
    }
}

TEST_F(KeyboardDialogTest, HoverWritesTheHelpLineAndLightsAButtonOncePerEntry) {
    Open();
    struct Case {
        QWidget* control;
        const char* help;
        int direction;
    };
    // The custom key's help has two blanks in "Use  as" because the stored key is Enter, which
    // leaves the custom box empty. Directions count up, down, right, left, unlike the order of the
    // fields in KeyboardKeys.
    const Case cases[] = {
        {dialog->Command3, "Open up the help file.", 0},
        {dialog->Check1, "Allow use of arrow keys.", 0},
        {dialog->Option1, "Use enter for left click.", 0},
        {dialog->Option2, "Use  as left click.", 0},
        {dialog->TextUp, "Up - W", 1},
        {dialog->TextDown, "Down - S", 2},
        {dialog->TextRight, "Right - D", 3},
        {dialog->TextLeft, "Left - A", 4},
    };
    for (const Case& c : cases) {
        MoveOver(c.control);
        EXPECT_EQ(dialog->status->text(), c.help);
        EXPECT_EQ(dialog->shownDirection(), c.direction);
    }
    // The last case left direction 4 showing, so the 0 below can only come from this move.
    MoveOverBackground();
    EXPECT_EQ(dialog->shownDirection(), 0);

    // Right after opening the button labels are not yet lit by the mouse.
    delete dialog.data();
    Open();
    MoveOver(dialog->Command1);
    // The log was not cleared on reopening, so zero also covers the moves over the first dialog's
    // controls.
    EXPECT_EQ(HoverSounds(), 0);
    MoveOverBackground();
    MoveOver(dialog->Command1);
    // A second move inside the same button must stay silent: the background move armed it and the
    // move before this one used that up.
    MoveOver(dialog->Command1);
    EXPECT_EQ(HoverSounds(), 1);
    EXPECT_EQ(dialog->Command1->textColor(), QColor(Qt::yellow));
    EXPECT_EQ(dialog->status->text(), "Save settings and return to game.");
    MoveOver(dialog->CnclBtn);
    EXPECT_EQ(HoverSounds(), 2);
    EXPECT_NE(dialog->Command1->textColor(), QColor(Qt::yellow));
    EXPECT_EQ(dialog->status->text(), "Return to game without saving settings.");
}

// OK applies the arrow keys first, then checks the click key, and stores the other keys only if
// that passes. After the refusal the "i" typed for up is therefore not in the host, while the
// cleared arrow keys' choice is.
TEST_F(KeyboardDialogTest, OkWithoutACustomKeyShowsTheErrorAndKeepsTheDialogOpen) {
    Open();
    dialog->Check1->setChecked(false);
    dialog->Option2->click();
    dialog->TextUp->setText("i");
    dialog->OkClick();
    EXPECT_EQ(host.log.back(), "[Discora - Customize Keyboard Error] No Left-Click key specified");
    // Stops the test here if the dialog is gone, as the lines below go through the pointer.
    ASSERT_TRUE(dialog);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_FALSE(host.keys.arrowKeys) << "the arrow keys' choice is applied before the check";
    EXPECT_EQ(host.keys.up, "W");
    EXPECT_EQ(host.keys.click, "Enter");
    dialog->CancelClick();
    EXPECT_EQ(host.log.back(), "game window restored");
    EXPECT_EQ(host.keys.up, "W");
}

TEST_F(KeyboardDialogTest, OkStoresTheKeysAndEnterInItsOwnSpelling) {
    host.keys.click = "ENTER";
    Open();
    // An empty movement key is accepted and stored as it is, unlike an empty custom click key.
    dialog->TextLeft->setText("");
    dialog->TextRight->setText("k");
    dialog->OkClick();
    EXPECT_EQ(host.keys.click, "Enter");
    EXPECT_EQ(host.keys.left, "");
    EXPECT_EQ(host.keys.right, "K");
    EXPECT_EQ(host.log.back(), "game window restored");
    // The dialog goes away some time after OkClick returns; waiting for it lets the next Open
    // reuse the pointer without losing a live dialog.
    EXPECT_TRUE(QTest::qWaitFor([&] { return dialog.isNull(); }));

    // A custom key keeps the case it was typed in.
    Open();
    // The stored key is Enter by now, so the custom box is shown only once this option is chosen.
    dialog->Option2->click();
    QTest::keyClicks(dialog->LeftClk, "g");
    EXPECT_EQ(dialog->status->text(), "Use g as left click.");
    dialog->OkClick();
    EXPECT_EQ(host.keys.click, "g");
}

TEST_F(KeyboardDialogTest, TheHelpButtonWorksAsF1) {
    Open();
    // F1 is sent to a text box, not to the dialog, so it must work while a key is being edited.
    QTest::keyClick(dialog->TextUp, Qt::Key_F1);
    QTest::mouseClick(dialog->Command3, Qt::LeftButton);
    EXPECT_EQ(std::count(host.log.begin(), host.log.end(), "help"), 2);
}

TEST_F(KeyboardDialogTest, ChoosingEnterClearsTheCustomKey) {
    host.keys.click = "q";
    Open();
    dialog->Option1->click();
    EXPECT_TRUE(dialog->LeftClk->text().isEmpty());
    EXPECT_TRUE(dialog->enter->isVisibleTo(dialog));
    dialog->Option2->click();
    EXPECT_TRUE(dialog->LeftClk->isVisibleTo(dialog));
    EXPECT_FALSE(dialog->enter->isVisibleTo(dialog));
}

TEST_F(KeyboardDialogTest, WithAnimationTheDialogSlidesDownOffTheScreen) {
    // Records the dialog's top at every move.
    struct MoveWatch : QObject {
        std::vector<int> tops;
        bool eventFilter(QObject* watched, QEvent* event) override {
            if (event->type() == QEvent::Move) tops.push_back(static_cast<QWidget*>(watched)->y());
            // False passes the event on, so watching does not change how the dialog moves.
            return false;
        }
    };
    for (bool animate : {false, true}) {
        SCOPED_TRACE(animate ? "animated" : "at once");
        SetClockScale(0.1);
        host.animate = animate;
        Open();
        MoveWatch watch;
        // Installed after Open, so moves made while the dialog was being shown are not recorded.
        dialog->installEventFilter(&watch);
        dialog->CancelClick();
        // The slide runs on the event loop; the dialog deletes itself at its end.
        ASSERT_TRUE(WaitUntil([&] {
            // Qt holds deferred deletions back until control returns to a suitable event loop, so
            // they are sent by hand here; otherwise the wait might never see the dialog go.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            return dialog.isNull();
        }));
        SetClockScale(1);
        if (!animate) {
            EXPECT_TRUE(watch.tops.empty());
            continue;
        }
        // Three positions give at least two steps, so the loop below cannot pass by checking
        // nothing.
        ASSERT_GE(watch.tops.size(), 3u);
        for (size_t i = 1; i < watch.tops.size(); ++i) {
            const int step = watch.tops[i] - watch.tops[i - 1];
            // 200 / 15 is 13.33 pixels, so whole-pixel positions such as 13, 26 and 40 are 13 or
            // 14 apart.
            EXPECT_TRUE(step == 13 || step == 14) << step;  // 200 twips at 15 to the pixel
        }
        // One more step from the last position would pass the bottom edge. On a screen 1024 pixels
        // high (15360 twips) a last top of 1011 is enough, as 15165 + 200 = 15365, while 1010
        // gives 15350 and is too early.
        EXPECT_GT(watch.tops.back() * 15 + 200, ScreenSizeTwips().height());
        EXPECT_EQ(host.log.back(), "game window restored");
    }
}

}  // namespace
}  // namespace discora::test

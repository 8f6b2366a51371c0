// The closing slides of the new-game dialog, the About box and the keyboard dialog run on the
// event loop: a second click or key while one slides is not taken again, and nothing runs on a
// dialog that is gone.
#include <gtest/gtest.h>

#include <QPointer>
#include <QTest>
#include <QTimer>
#include <functional>

#include "dialogs/about_box.h"
#include "dialogs/keyboard_dialog.h"
#include "dialogs/new_game_dialog.h"
#include "platform/game_clock.h"
#include "support/qt_wait.h"
#include "widgets/label_button.h"

namespace discora::test {
namespace {

// Closes three dialogs with a second click sent during the slide and checks that the closing work
// is done once. One host serves all three and counts the calls that must not repeat. A timer set
// before the first click delivers the second from the event loop, the same loop that runs the
// slide, and the test then waits until the dialog has been deleted. The fixture changes the clock
// scale for each test and puts it back afterwards.
class CountingHost : public NewGameHost, public AboutHost, public KeyboardHost {
  public:
    int begun = 0;
    int restored = 0;
    int closed = 0;
    int quits = 0;

    // NewGameHost
    void BeginGame(const NewGameChoice&) override { ++begun; }
    // Has to be true for the About box, whose Close label would otherwise shut it without a slide
    // for the second click to fall into.
    bool AnimateWindows() const override { return true; }
    void RestoreGameWindow() override { ++restored; }
    void NewGameDialogClosed() override { ++closed; }
    void QuitFromDialog() override { ++quits; }
    void PlayHoverSound() override {}
    void ShowHelp(int) override {}
    // AboutHost
    void OpenWebAddress(const std::string&) override {}
    std::string ProgramFolder() const override { return "/nonexistent"; }
    // KeyboardHost
    KeyboardKeys CurrentKeys() const override { return {"W", "S", "A", "D", "Enter", true}; }
    void SetArrowKeys(bool) override {}
    void SetKeys(const std::string&, const std::string&, const std::string&, const std::string&,
                 const std::string&) override {}
    void HideGameWindow() override {}
    void OpenHelp() override {}
    // Answers at once, so no test stops at a message waiting for someone to press a button.
    MsgResult MessageBox(const std::string&, MsgIcon, MsgButtons, const std::string&) override {
        return MsgResult::Ok;
    }
};

// Takes the caller's own QPointer by reference and asks it again on each round; deletions are sent
// by hand because the dialogs delete themselves later, not during the click.
bool GoneAfterEvents(const QPointer<QWidget>& window) {
    return WaitUntil([&] {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return window.isNull();
    });
}

// Clicks `button` once more a little while after the first click, while the slide runs.
void ClickTwice(LabelButton* button) {
    // The button dies with its dialog, possibly before the timer fires, so the timer holds a
    // pointer that turns null and then skips the click.
    QPointer<LabelButton> again = button;
    // Set before the first click, so the second is already on its way whether that click returns
    // at once or runs events of its own.
    QTimer::singleShot(ClockMs(60), [again] {
        if (again) QTest::mouseClick(again, Qt::LeftButton);
    });
    QTest::mouseClick(button, Qt::LeftButton);
}

class ClosingSlideTest : public ::testing::Test {
  protected:
    void SetUp() override { SetClockScale(0.5); }
    // The scale outlives the fixture, so it is put back for the tests that follow.
    void TearDown() override { SetClockScale(1); }
    CountingHost host;
};

TEST_F(ClosingSlideTest, DoubleClickOnBeginBeginsOneGame) {
    QPointer<QWidget> dialog = new Form3(host, "Quit");
    auto* form = static_cast<Form3*>(dialog.data());
    form->show();
    ClickTwice(form->okbtn);
    // The slide needs the event loop, so right after the click the dialog must still be there and
    // visible.
    EXPECT_TRUE(dialog && dialog->isVisible()) << "the click returns while the dialog slides";
    ASSERT_TRUE(GoneAfterEvents(dialog));
    EXPECT_EQ(host.begun, 1);
    EXPECT_EQ(host.restored, 1);
    EXPECT_EQ(host.closed, 1) << "what waited for the game goes on once";
    EXPECT_EQ(host.quits, 0);
}

TEST_F(ClosingSlideTest, DoubleClickOnCloseOrCancelClosesOnce) {
    struct Case {
        const char* name;
        // Makes the dialog, stores it in the pointer the test watches, and returns the button to
        // click, so one loop can serve dialogs of different types.
        std::function<LabelButton*(QPointer<QWidget>&)> open;
        int restores;
    };
    const Case cases[] = {
        {"About box's Close",
         [&](QPointer<QWidget>& w) {
             auto* box = new frmAbout(host, nullptr);
             w = box;
             return box->okbtn;
         },
         0},
        {"keyboard dialog's Cancel",
         [&](QPointer<QWidget>& w) {
             auto* dialog = new KeyCustom(host);
             dialog->Load();
             w = dialog;
             return dialog->CnclBtn;
         },
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The host is shared by both cases, so the count starts afresh; otherwise an earlier case
        // could add to a later one.
        host.restored = 0;
        QPointer<QWidget> window;
        LabelButton* button = c.open(window);
        window->show();
        ClickTwice(button);
        ASSERT_TRUE(GoneAfterEvents(window));
        // The About box leaves the game window alone, so 0; the keyboard dialog brings it back,
        // and a second click taken again would make that 2.
        EXPECT_EQ(host.restored, c.restores);
    }
}

}  // namespace
}  // namespace discora::test

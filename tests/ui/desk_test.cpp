// The one window: every window of the game stands on the full-screen backdrop, at its place,
// and the backdrop decides which of them gets a close request and the keys.
#include <QDir>
#include <QFile>
#include <QScreen>
#include <QTemporaryDir>

#include "art/artwork.h"
#include "art/canvas.h"
#include "art/picture_store.h"
#include "dialogs/about_box.h"
#include "dialogs/keyboard_dialog.h"
#include "game_fixture.h"
#include "platform/screen.h"
#include "widgets/label_button.h"
#include "widgets/twips.h"

namespace discora::test {
namespace {

const std::string kQuitQuestion =
    "message exclamation [Discora - Confirm Quit] Are you sure you want to quit?";

class DeskTest : public GameWindowTest {
  protected:
    // The game's windows that are windows of their own and open: only the backdrop.
    static std::vector<QWidget*> OpenTopLevels() {
        std::vector<QWidget*> open;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible()) open.push_back(w);
        return open;
    }
    // `window` stands on the desk, centred on the screen.
    void ExpectCentredOnTheDesk(const QWidget* window, const char* what) const {
        SCOPED_TRACE(what);
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(window->parentWidget(), backdrop.get());
        EXPECT_FALSE(window->isWindow());
        EXPECT_TRUE(window->isVisible());
        const QPoint centre = backdrop->rect().center();
        EXPECT_LE(std::abs(window->geometry().center().x() - centre.x()), 1);
        EXPECT_LE(std::abs(window->geometry().center().y() - centre.y()), 1);
        EXPECT_EQ(OpenTopLevels(), std::vector<QWidget*>{backdrop.get()});
    }
    KeyCustom* OpenKeyboardDialog() {
        if (!form->action(Menu::Keyboard)->isChecked()) form->action(Menu::Keyboard)->trigger();
        form->action(Menu::KeyboardCustom)->trigger();
        return OpenWindow<KeyCustom>();
    }
    bool GameWindowHasTheKeys() const { return form->isAncestorOf(QApplication::focusWidget()); }
};

TEST_F(DeskTest, EveryWindowStandsOnTheDeskAtItsPlace) {
    EXPECT_TRUE(backdrop->isWindow());
    EXPECT_TRUE(backdrop->windowState() & Qt::WindowFullScreen);
    EXPECT_EQ(backdrop->geometry(), QGuiApplication::primaryScreen()->geometry());

    form->Load();
    BeginNewGame({}, [&](Form3& dialog) {
        ExpectCentredOnTheDesk(&dialog, "new-game dialog");
        EXPECT_EQ(dialog.size(), QSize(Px(5820), Px(3315)));
        EXPECT_FALSE(form->isVisible()) << "the game window is out of sight meanwhile";
    });
    ExpectCentredOnTheDesk(form.get(), "game window");
    EXPECT_EQ(form->windowTitle(), "Discora");
    EXPECT_EQ(form->contentsMargins(), FrameMargins(FrameLook::Caption));
    EXPECT_TRUE(GameWindowHasTheKeys());

    form->action(Menu::About)->trigger();
    auto* about = OpenWindow<frmAbout>();
    ExpectCentredOnTheDesk(about, "About box");
    EXPECT_EQ(about->size(), QSize(Px(8775), Px(4035)));
    QTest::keyClick(about, Qt::Key_A);
    ASSERT_TRUE(WaitUntil([] { return OpenWindow<frmAbout>() == nullptr; }));

    KeyCustom* keyboard = OpenKeyboardDialog();
    ExpectCentredOnTheDesk(keyboard, "keyboard dialog");
    EXPECT_EQ(keyboard->size(), QSize(Px(5325), Px(3405)));
}

TEST_F(DeskTest, CloseRequestGoesToTheWindowWithTheKeys) {
    // On the new-game dialog it is the Quit button: declined, the dialog stays.
    services.answers = {MsgResult::No};
    bool dialogStayed = false;
    form->Load();
    BeginNewGame({}, [&](Form3& dialog) {
        EXPECT_FALSE(backdrop->close());
        dialogStayed = dialog.isVisible();
    });
    EXPECT_TRUE(dialogStayed);
    EXPECT_EQ(services.Messages(), std::vector<std::string>{kQuitQuestion});

    // On the game window it asks to quit, also while the tutor stands beside it.
    services.log.clear();
    services.answers = {MsgResult::No};
    EXPECT_FALSE(backdrop->close());
    EXPECT_EQ(services.Messages(), std::vector<std::string>{kQuitQuestion});
    EXPECT_TRUE(form->isVisible());

    // On the keyboard dialog it is Cancel: the dialog goes and the game window comes back.
    services.log.clear();
    ASSERT_NE(OpenKeyboardDialog(), nullptr);
    EXPECT_FALSE(backdrop->close());
    ASSERT_TRUE(WaitUntil([] { return OpenWindow<KeyCustom>() == nullptr; }));
    EXPECT_TRUE(services.Messages().empty());
    EXPECT_TRUE(form->isVisible());
    EXPECT_TRUE(GameWindowHasTheKeys());
}

TEST_F(DeskTest, KeyboardDialogStandsAloneAndComesOnce) {
    StartGame();
    form->action(Menu::About)->trigger();
    form->action(Menu::SetupBoard)->trigger();
    QWidget* about = OpenWindow<frmAbout>();
    QWidget* setup = form->setupBoard();
    ASSERT_TRUE(about && setup);

    KeyCustom* keyboard = OpenKeyboardDialog();
    ASSERT_NE(keyboard, nullptr);
    for (QWidget* other : {about, setup, static_cast<QWidget*>(form.get())})
        EXPECT_FALSE(other->isVisible()) << other->metaObject()->className();
    // The game window is out of sight, but its command may still come (a shortcut, a test).
    form->action(Menu::KeyboardCustom)->trigger();
    EXPECT_EQ(backdrop->findChildren<KeyCustom*>().size(), 1);

    QTest::mouseClick(keyboard->CnclBtn, Qt::LeftButton);
    ASSERT_TRUE(WaitUntil([] { return OpenWindow<KeyCustom>() == nullptr; }));
    for (QWidget* other : {about, setup, static_cast<QWidget*>(form.get())})
        EXPECT_TRUE(other->isVisible()) << other->metaObject()->className();
    const QObjectList& stack = backdrop->children();
    EXPECT_GT(stack.indexOf(setup), stack.indexOf(form.get())) << "setup board above the game";
    EXPECT_TRUE(GameWindowHasTheKeys());
}

TEST_F(DeskTest, PressOnAWindowGivesItTheKeys) {
    StartGame();
    form->action(Menu::About)->trigger();
    frmAbout* about = OpenWindow<frmAbout>();
    ASSERT_NE(about, nullptr);
    EXPECT_TRUE(about->isAncestorOf(QApplication::focusWidget()) ||
                QApplication::focusWidget() == about);
    QTest::mousePress(form->grid(1), Qt::LeftButton, {}, QPoint(10, 10));
    QTest::mouseRelease(form->grid(1), Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_TRUE(GameWindowHasTheKeys());
    // The keys are the game window's now: Escape asks to quit and the box stays.
    services.answers = {MsgResult::No};
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_EQ(services.Messages().back(), kQuitQuestion);
    EXPECT_TRUE(about->isVisible());
}

TEST_F(DeskTest, MinimisedBackdropComesBackFullScreen) {
    StartGame();
    backdrop->setWindowState(Qt::WindowMinimized);
    ASSERT_TRUE(WaitUntil([&] { return !(backdrop->windowState() & Qt::WindowMinimized); }));
    EXPECT_TRUE(backdrop->windowState() & Qt::WindowFullScreen);
    EXPECT_TRUE(form->isVisible());
}

// Once shown, the backdrop's picture stays in the cache folder's file rather than in the
// program's memory, and each later paint shows it as before.
TEST_F(DeskTest, ShownBackdropLeavesItsPictureInTheKeptFile) {
    QTemporaryDir cache;
    art::KeepPicturesIn(cache.path());
    art::detail::ForgetLargePictures();
    const auto mappedPictures = [] {
        QFile maps("/proc/self/maps");
        if (!maps.open(QIODevice::ReadOnly)) return -1;
        return int(maps.readAll().count(".pic\n"));
    };
    if (mappedPictures() < 0) GTEST_SKIP() << "no /proc/self/maps here";
    ASSERT_TRUE(QTest::qWaitForWindowExposed(backdrop.get()));
    backdrop->repaint();  // drawn, then written on a thread of its own
    art::detail::WaitForPicturesStored();
    ASSERT_EQ(QDir(cache.path()).entryList({"splash-*.pic"}).size(), 1);
    const QImage expected = art::Splash(backdrop->size(), backdrop->devicePixelRatioF()).copy();

    // As at the next start: the picture comes from the file.
    art::detail::ForgetLargePictures();
    for (int paint = 1; paint <= 2; ++paint) {
        SCOPED_TRACE(paint);
        backdrop->repaint();
        EXPECT_EQ(mappedPictures(), 0);
        const QImage shown = backdrop->grab().toImage();
        EXPECT_EQ(shown.convertToFormat(expected.format()), expected);
        EXPECT_EQ(mappedPictures(), 0);
    }
    art::KeepPicturesIn(QString());
    art::detail::ForgetLargePictures();
}

}  // namespace
}  // namespace discora::test

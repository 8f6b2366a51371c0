// How the game window and the new-game dialog answer close requests and Escape, and when the
// turn timer runs. What only a real desktop shows is in tests/desktop.
#include <QCloseEvent>
#include <QMenuBar>

#include "game_fixture.h"

namespace discora::test {
namespace {

const std::string kQuitQuestion =
    "message exclamation [Discora - Confirm Quit] Are you sure you want to quit?";

TEST_F(GameWindowTest, CloseRequestOnTheNewGameDialogIsItsQuitButton) {
    services.answers = {MsgResult::No};
    bool stillOpen = false;
    form->Load();
    BeginNewGame({}, [&](Form3& dialog) {
        EXPECT_FALSE(dialog.close()) << "the close request is refused";
        stillOpen = dialog.isVisible();
    });
    EXPECT_EQ(services.Messages(), std::vector<std::string>{kQuitQuestion});
    EXPECT_TRUE(stillOpen) << "declined: the dialog stays for the player";
    EXPECT_FALSE(services.ended);
    EXPECT_TRUE(form->isVisible()) << "Begin brought the game window";

    // Confirmed, the program ends from the dialog as from its Quit button.
    services.answers = {MsgResult::Ok, MsgResult::Yes};
    form->action(Menu::New)->trigger();
    BeginNewGame({}, [&](Form3& dialog) { dialog.close(); });
    EXPECT_TRUE(services.ended);
}

TEST_F(GameWindowTest, CloseRequestOnTheGameWindowAsksToQuit) {
    StartGame();
    services.answers = {MsgResult::No};
    EXPECT_FALSE(form->close());
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(services.Messages().back(), kQuitQuestion);
    EXPECT_FALSE(services.ended);
}

TEST_F(GameWindowTest, EscapeAsksToQuitWhateverHoldsTheFocus) {
    StartGame();
    QWidget* const holders[] = {form->menuBar(), form->grid(1), form->centralWidget(),
                                form->findChild<QWidget*>("levlab")};
    for (QWidget* holder : holders) {
        ASSERT_NE(holder, nullptr);
        SCOPED_TRACE(holder->metaObject()->className());
        services.log.clear();
        services.answers = {MsgResult::No};
        QTest::keyClick(holder, Qt::Key_Escape);
        EXPECT_EQ(services.Messages(), std::vector<std::string>{kQuitQuestion});
    }
    // A menu opened by its access key and closed with Escape leaves the menu bar in keyboard
    // mode with the focus; the next Escape still asks.
    services.log.clear();
    services.answers = {MsgResult::No};
    QTest::keyClick(form.get(), Qt::Key_G, Qt::AltModifier);
    ASSERT_TRUE(WaitUntil([] { return QApplication::activePopupWidget() != nullptr; }, 2000));
    QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
    ASSERT_TRUE(WaitUntil([] { return QApplication::activePopupWidget() == nullptr; }, 2000));
    EXPECT_TRUE(services.Messages().empty()) << "Escape in the open menu only closes it";
    QWidget* focus = QApplication::focusWidget() ? QApplication::focusWidget() : form.get();
    QTest::keyClick(focus, Qt::Key_Escape);
    EXPECT_EQ(services.Messages(), std::vector<std::string>{kQuitQuestion});

    // Other keys go on to the controls as before: no question.
    services.log.clear();
    QTest::keyClick(form->menuBar(), Qt::Key_A);
    EXPECT_TRUE(services.Messages().empty());
}

TEST_F(GameWindowTest, TurnTimerRunsOnlyWhileTheComputerOrASuggestionIsPending) {
    StartGame({.blackStarts = true, .userBlack = true});
    EXPECT_FALSE(form->matchStepsPending()) << "the game waits for the player";
    ClickSquare(SquareIndex(5, 3));
    EXPECT_TRUE(form->matchStepsPending()) << "the computer's reply is pending";
    ASSERT_TRUE(WaitUntil([&] { return IdleForPlayer(); }));
    EXPECT_FALSE(form->matchStepsPending());

    form->action(Menu::SuggestMove)->trigger();
    EXPECT_TRUE(form->matchStepsPending());
    ASSERT_TRUE(WaitUntil([&] { return game.TimerJob == kNoJob; }));
    EXPECT_FALSE(form->matchStepsPending());
}

}  // namespace
}  // namespace discora::test

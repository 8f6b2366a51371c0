// Input that reaches the game while something else is under way: a dialog closing, a window
// coming back. Each case was found by the monkey (tests/monkey) and is its smallest replay.
#include "dialogs/keyboard_dialog.h"
#include "game_fixture.h"

namespace discora::test {
namespace {

// Writes down what the scores read each time the game window comes into sight.
struct ScoresWhenShown : QObject {
    const Form2* form = nullptr;
    std::vector<std::pair<QString, QString>> shown;
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Show)
            shown.emplace_back(form->whiteScoreText(), form->blackScoreText());
        return false;
    }
};

// The game window comes back as the new-game dialog goes, before the dialog's wait has
// returned to the code that opened it; it must come back with the new game's scores, not for a
// moment with the last game's. (Monkey: seed 3, input 53.)
TEST_F(GameWindowTest, TheGameWindowComesBackWithTheNewGamesScores) {
    StartGame();
    ClickSquare(FirstLegalSquare());
    ASSERT_TRUE(WaitUntil([&] { return IdleForPlayer(); }));
    ASSERT_NE(form->blackScoreText(), "2") << "the first game has changed the scores";

    ScoresWhenShown watch;
    watch.form = form.get();
    form->installEventFilter(&watch);
    form->action(Menu::New)->trigger();
    BeginNewGame({});
    form->removeEventFilter(&watch);
    ASSERT_EQ(watch.shown.size(), 1u);
    EXPECT_EQ(watch.shown[0].first, "2");
    EXPECT_EQ(watch.shown[0].second, "2");
    EXPECT_EQ(game.WhiteCount, 2);
    EXPECT_EQ(game.BlackCount, 2);
}

// Cancel starts the keyboard dialog's slide; a close request (Alt+F4) during the slide must
// not leave the desk without the game window. (Monkey: seed 2, input 236.)
TEST_F(GameWindowTest, ACloseRequestDuringTheKeyboardDialogsSlideLeavesTheGameWindowInSight) {
    StartGame();
    game.AnimWindows = kTrue;
    form->action(Menu::Keyboard)->trigger();
    form->action(Menu::KeyboardCustom)->trigger();
    KeyCustom* dialog = OpenWindow<KeyCustom>();
    ASSERT_NE(dialog, nullptr);
    ASSERT_FALSE(form->isVisible()) << "the keyboard dialog stands alone";
    dialog->CancelClick();
    backdrop->close();
    ASSERT_TRUE(WaitUntil([] { return OpenWindow<KeyCustom>() == nullptr; }, 5000));
    EXPECT_TRUE(WaitUntil([&] { return form->isVisible(); }, 2000))
        << "the game window did not come back";
}

}  // namespace
}  // namespace discora::test

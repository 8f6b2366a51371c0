// The dialogs' buttons from the keyboard and to assistive technology: Tab reaches them, Space
// and Enter press them, and a screen reader finds push buttons with a press action.
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QLineEdit>
#include <QTextEdit>
#include <QToolButton>

#include "dialogs/about_box.h"
#include "dialogs/keyboard_dialog.h"
#include "game_fixture.h"
#include "widgets/label_button.h"

namespace discora::test {
namespace {

// What assistive technology and the Tab key find in one widget. The defaults describe a widget
// that offers nothing, so ExpectPushButton fails on each count when there is no accessible
// interface to ask.
struct ButtonSeen {
    QAccessible::Role role = QAccessible::NoRole;
    QString name;
    bool pressAction = false;
    bool tabFocus = false;
};

ButtonSeen SeenBy(QWidget* widget) {
    ButtonSeen seen;
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(widget);
    // An early return leaves tabFocus false too, even for a widget whose focus policy accepts Tab.
    if (!iface) return seen;
    seen.role = iface->role();
    seen.name = iface->text(QAccessible::Name);
    // The action interface is optional: a widget without one keeps pressAction false.
    if (QAccessibleActionInterface* actions = iface->actionInterface())
        seen.pressAction =
            actions->actionNames().contains(QAccessibleActionInterface::pressAction());
    // The policy is a set of bits, so it is masked, not compared: StrongFocus (11) & TabFocus (1)
    // gives 1, while ClickFocus (2) & TabFocus gives 0.
    seen.tabFocus = widget->focusPolicy() & Qt::TabFocus;
    return seen;
}

QAccessible::Role RoleOf(QWidget* widget) {
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(widget);
    return iface ? iface->role() : QAccessible::NoRole;
}

// The checks are EXPECTs, so one run reports everything wrong with a button, and the trace says
// which button it was.
void ExpectPushButton(QWidget* widget, const QString& name) {
    SCOPED_TRACE(name.toStdString());
    const ButtonSeen seen = SeenBy(widget);
    EXPECT_EQ(seen.role, QAccessible::Button);
    EXPECT_EQ(seen.name, name);
    EXPECT_TRUE(seen.pressAction);
    EXPECT_TRUE(seen.tabFocus);
}

// The controls that Tab visits from `start`, in order, until it comes back.
std::vector<QWidget*> TabOrderFrom(QWidget* start) {
    start->activateWindow();
    // Activation may take effect later, and until the window is active the application can have no
    // focus widget to send keys to. ASSERT cannot be used here, because the function returns a
    // value.
    EXPECT_TRUE(WaitUntil([&] { return QApplication::activeWindow() == start->window(); }));
    start->setFocus(Qt::TabFocusReason);
    // The list starts with the widget that really got the focus, which need not be `start` if that
    // hands the focus on. The loop ends when this same widget comes round again.
    std::vector<QWidget*> visited{QApplication::focusWidget()};
    // Tab may go round a ring that leaves out the first widget, so the walk gives up after 30
    // presses. The failure is recorded and the widgets seen so far are still returned.
    for (int i = 0; i < 30; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        if (QApplication::focusWidget() == visited.front()) return visited;
        visited.push_back(QApplication::focusWidget());
    }
    ADD_FAILURE() << "Tab never came back";
    return visited;
}

class KeyboardAccessTest : public GameWindowTest {};

TEST_F(KeyboardAccessTest, EveryDialogButtonIsAPushButtonTabReaches) {
    // The role has to be read while the dialog is open, so the callback carries it out in this
    // local. If the callback never runs, NoRole remains and the check after it fails.
    QAccessible::Role dialogRole = QAccessible::NoRole;
    form->Load();
    BeginNewGame({}, [&](Form3& dialog) {
        dialogRole = RoleOf(&dialog);
        ExpectPushButton(dialog.okbtn, "Begin");
        ExpectPushButton(dialog.extbtn, "Quit");
        ExpectPushButton(dialog.Command3, "Help");
    });
    EXPECT_EQ(dialogRole, QAccessible::Dialog);

    form->action(Menu::RunTutor)->trigger();
    ASSERT_NE(form->tutor(), nullptr);
    ExpectPushButton(form->tutor()->Command1, "Next");
    ExpectPushButton(form->tutor()->Command2, "Close");
    // Closed before its end, the tutor asks and then opens a new game.
    services.answers = {MsgResult::Yes};
    form->tutor()->Command2->click();
    BeginNewGame({});

    form->action(Menu::SetupBoard)->trigger();
    SetupBoard* setup = form->setupBoard();
    ASSERT_NE(setup, nullptr);
    // The buttons are found by type, so one added to the setup board is checked too. The tool tip
    // doubles as the name a screen reader should get.
    for (QToolButton* button : setup->findChildren<QToolButton*>())
        ExpectPushButton(button, button->toolTip());
    setup->Command2->click();

    form->action(Menu::About)->trigger();
    frmAbout* about = OpenWindow<frmAbout>();
    ASSERT_NE(about, nullptr);
    EXPECT_EQ(RoleOf(about), QAccessible::Dialog);
    ExpectPushButton(about->okbtn, "Close");
    about->okbtn->click();

    form->action(Menu::Keyboard)->trigger();
    // Customize is disabled while keyboard play is off, and triggering a disabled action does
    // nothing, so Keyboard is switched on first.
    form->action(Menu::KeyboardCustom)->trigger();
    KeyCustom* keys = OpenWindow<KeyCustom>();
    ASSERT_NE(keys, nullptr);
    EXPECT_EQ(RoleOf(keys), QAccessible::Dialog);
    ExpectPushButton(keys->Command1, "OK");
    ExpectPushButton(keys->CnclBtn, "Cancel");
    ExpectPushButton(keys->Command3, "Help");
    EXPECT_EQ(QApplication::focusWidget(), static_cast<QWidget*>(keys->TextUp))
        << "the keys start in the first key box";
}

// Each pass drives one dialog with one key: a walk with Tab, then Quit answered with No, then
// Begin. Results are gathered in locals and checked once the dialog has gone.
TEST_F(KeyboardAccessTest, NewGameDialogByKeysOnly) {
    struct Case {
        const char* what;
        Qt::Key key;
    };
    for (const Case& c : {Case{"Space", Qt::Key_Space}, Case{"Return", Qt::Key_Return},
                          Case{"keypad Enter", Qt::Key_Enter}}) {
        SCOPED_TRACE(c.what);
        // The framework runs TearDown and SetUp once around the whole test. Calling them here
        // gives each key a new window and game, so a GameMode of 0 cannot be left over from the
        // pass before.
        TearDown();
        SetUp();
        services.log.clear();
        services.answers = {MsgResult::No};
        QStringList buttonsVisited;
        bool tabLeftTheDialog = false;
        bool stayedAfterQuit = false;
        form->Load();
        BeginNewGame({}, [&](Form3& dialog) {
            for (QWidget* visited : TabOrderFrom(dialog.mode[0])) {
                tabLeftTheDialog |= !dialog.isAncestorOf(visited);
                // Tab also stops at controls that are not LabelButtons, such as the mode choice
                // the walk starts from. The cast passes over them, leaving just the buttons in the
                // order visited.
                if (auto* button = qobject_cast<LabelButton*>(visited))
                    buttonsVisited << SeenBy(button).name;
            }
            // Quit with the focus: the key presses Quit, not the default Begin.
            dialog.extbtn->setFocus(Qt::TabFocusReason);
            QTest::keyClick(dialog.extbtn, c.key);
            // This must be read before Begin is pressed, since that closes the dialog as well.
            stayedAfterQuit = dialog.isVisible();
            dialog.mode[1]->click();  // Player vs Player
            dialog.okbtn->setFocus(Qt::TabFocusReason);
            QTest::keyClick(dialog.okbtn, c.key);
        });
        EXPECT_FALSE(tabLeftTheDialog);
        EXPECT_EQ(buttonsVisited, QStringList({"Help", "Begin", "Quit"}));
        EXPECT_TRUE(stayedAfterQuit);
        // The whole list is compared, so this also shows that Quit asked once and Begin asked
        // nothing.
        EXPECT_EQ(services.Messages(),
                  std::vector<std::string>{"message exclamation [Discora - Confirm Quit] Are you "
                                           "sure you want to quit?"});
        EXPECT_EQ(game.GameMode, 0) << "the key on Begin began the chosen game";
        EXPECT_EQ(OpenNewGameDialog(), nullptr);
    }
}

TEST_F(KeyboardAccessTest, TabFromTheBoardVisitsTheToolWindowsAndComesBack) {
    StartGame();
    form->action(Menu::SetupBoard)->trigger();
    SetupBoard* setup = form->setupBoard();
    ASSERT_NE(setup, nullptr);
    // The focus is read after the setup board has opened, so the next check also proves that
    // opening it did not take the keys from the game window.
    QWidget* board = QApplication::focusWidget();
    ASSERT_TRUE(form->isAncestorOf(board));

    // A click on a tool window's button leaves the keys with the game window.
    QTest::mouseClick(setup->Command3, Qt::LeftButton);
    EXPECT_EQ(QApplication::focusWidget(), board);

    const std::vector<QWidget*> order = TabOrderFrom(board);
    std::vector<QWidget*> tools;
    for (QWidget* w : order)
        if (setup->isAncestorOf(w)) tools.push_back(w);
    EXPECT_EQ(tools.size(), 7u) << "the setup board's seven buttons";
    // With seven buttons the ring has 7 + 1 = 8 stops, so a further stop anywhere, in the game
    // window or outside it, fails here.
    EXPECT_EQ(order.size(), tools.size() + 1) << "the board, then the tool window's buttons";

    // Return on a button with the focus presses that button, not the default Clear.
    setup->Command2->setFocus(Qt::TabFocusReason);
    services.answers = {MsgResult::Yes};
    QTest::keyClick(setup->Command2, Qt::Key_Return);
    EXPECT_EQ(form->setupBoard(), nullptr) << "Cancel closed the setup board";

    // Escape on a tool window gives the keys back to the game window.
    form->action(Menu::SetupBoard)->trigger();
    // The window is looked up again because the earlier pointer belonged to the setup board that
    // Cancel closed.
    setup = form->setupBoard();
    ASSERT_NE(setup, nullptr);
    setup->Command5->setFocus(Qt::TabFocusReason);
    // Messages from the steps above must not count in the check that Escape asks nothing.
    services.log.clear();
    QTest::keyClick(setup->Command5, Qt::Key_Escape);
    EXPECT_TRUE(form->isAncestorOf(QApplication::focusWidget()));
    EXPECT_TRUE(services.Messages().empty()) << "Escape there asks nothing";
}

TEST_F(KeyboardAccessTest, TutorsNextByKeys) {
    StartGame();
    form->action(Menu::RunTutor)->trigger();
    Tutor* tutor = form->tutor();
    ASSERT_NE(tutor, nullptr);
    QWidget* board = QApplication::focusWidget();
    ASSERT_TRUE(form->isAncestorOf(board));
    QTest::keyClick(board, Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), tutor->Command1);
    // Title and text are joined so that a change in either one counts as moving on.
    const QString before = tutor->windowTitle() + tutor->Text1->toPlainText();
    QTest::keyClick(tutor->Command1, Qt::Key_Space);
    EXPECT_NE(tutor->windowTitle() + tutor->Text1->toPlainText(), before) << "Next moved on";
    // Backtab goes to whichever widget has the focus after Next. Landing on the board shows that
    // the key left the focus on Next, one step behind the board in the ring.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    EXPECT_EQ(QApplication::focusWidget(), board);
}

TEST_F(KeyboardAccessTest, PressActionPressesAndADisabledButtonDoesNot) {
    QString began;
    form->Load();
    BeginNewGame({}, [&](Form3& dialog) {
        dialog.mode[1]->click();
        dialog.okbtn->setEnabled(false);
        QAccessibleInterface* begin = QAccessible::queryAccessibleInterface(dialog.okbtn);
        begin->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QTest::keyClick(dialog.okbtn, Qt::Key_Space);
        // The dialog would have closed if the press action or Space had got through. The finding
        // is kept as text and checked after the callback.
        if (!dialog.isVisible()) began = "while disabled";
        dialog.okbtn->setEnabled(true);
        // The same action now begins the game, which shows that it was the disabled state that
        // held it back before, not a missing action.
        begin->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    });
    EXPECT_TRUE(began.isEmpty()) << began.toStdString();
    EXPECT_EQ(game.GameMode, 0) << "the press action began the chosen game";
    EXPECT_EQ(OpenNewGameDialog(), nullptr);
}

}  // namespace
}  // namespace discora::test

// The boxes, the file dialogs, the notices and the help as frames on the desk: answered by keys
// sent through the window as the display server sends them, holding the keys while they are
// open, and giving them back.
#include "platform/desk_frame.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <fstream>
#include <functional>

#include "platform/first_copy_call.h"
#include "platform/help_window.h"
#include "platform/qt_services.h"
#include "platform/saved_game_dialog.h"
#include "support/qt_wait.h"
#include "support/scratch_folder.h"

namespace discora {
namespace {

// The frames of the platform's windows open on the desk, bottom to top.
QList<DeskFrame*> OpenFrames(const QWidget& desk) {
    // Qt moves a raised child to the end of its parent's children, so this order is the stacking
    // order: front() is the lowest frame, back() the topmost. Hidden frames are left out, so the
    // size of the list is the depth that WhenOpen waits for.
    QList<DeskFrame*> open;
    for (QObject* child : desk.children())
        if (auto* frame = qobject_cast<DeskFrame*>(child); frame && frame->isVisible())
            open << frame;
    return open;
}

// A full-screen desk with a game window on it: a name field that has the keys and a Ctrl+N
// command, as the game window's menus have.
class BoxOnDesk : public ::testing::Test {
  protected:
    BoxOnDesk() {
        desk.resize(1024, 768);
        game = new QWidget(&desk);
        game->setGeometry(300, 200, 420, 360);
        field = new QLineEdit(game);
        auto* command = new QAction(game);
        command->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_N));
        game->addAction(command);
        QObject::connect(command, &QAction::triggered, [this] { ++commands; });
        desk.show();
        desk.activateWindow();
        // Focus and shortcuts work only in the active window, so the desk has to be active before
        // the field takes the keys below.
        EXPECT_TRUE(QTest::qWaitForWindowActive(&desk));
        field->setFocus();
        services.SetHomeWindow(game);
    }

    // Runs `step` once, as soon as `depth` boxes are open on the desk.
    void WhenOpen(int depth, std::function<void()> step) {
        // A box blocks its caller in a nested event loop, so the step must be set before the call
        // that opens the box. The timer polls every 10 ms from inside that loop until the count is
        // exactly `depth`; a step for depth 2 set while one box is open just keeps waiting.
        auto* timer = new QTimer(&desk);
        QObject::connect(timer, &QTimer::timeout, timer, [this, timer, depth, step] {
            if (OpenFrames(desk).size() != depth) return;
            // Stopped before the step runs, since the step may open a further box whose own loop
            // would serve timers again. deleteLater rather than delete: this lambda and the `step`
            // it holds belong to the timer's connection and must outlive the call.
            timer->stop();
            timer->deleteLater();
            step();
        });
        timer->start(10);
    }

    void Key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        // Sent to the window, not to a widget: Qt then tries shortcuts and picks the focus widget
        // itself, so a key also tests who holds the keys.
        QTest::keyClick(desk.windowHandle(), Qt::Key(key), modifiers);
    }

    bool KeysIn(const QWidget* frame) const {
        // False when nothing has the focus. isAncestorOf also stops at a window's border, so
        // content that became a window of its own would not count as in the frame.
        return frame && frame->isAncestorOf(QApplication::focusWidget());
    }

    // Declared before `services`, so destroyed after it. The game window, the field and any timers
    // still polling are the desk's children and go with it.
    QWidget desk;
    QWidget* game;
    QLineEdit* field;
    int commands = 0;
    QtServices services;
};

TEST_F(BoxOnDesk, KeysAloneAnswerEachBox) {
    struct Case {
        MsgButtons buttons;
        int key;
        MsgResult answer;
    };
    // Return gives the first button and Escape the refusing one, except that a box with only OK
    // answers Ok to both. Y and N work as bare letters, without Alt.
    const Case cases[] = {
        {MsgButtons::YesNo, Qt::Key_Return, MsgResult::Yes},
        {MsgButtons::YesNo, Qt::Key_Escape, MsgResult::No},
        {MsgButtons::YesNo, Qt::Key_Y, MsgResult::Yes},
        {MsgButtons::YesNo, Qt::Key_N, MsgResult::No},
        {MsgButtons::OkCancel, Qt::Key_Return, MsgResult::Ok},
        {MsgButtons::OkCancel, Qt::Key_Escape, MsgResult::Cancel},
        {MsgButtons::Ok, Qt::Key_Escape, MsgResult::Ok},
        {MsgButtons::Ok, Qt::Key_Return, MsgResult::Ok},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QKeySequence(c.key).toString().toStdString());
        QString title, text;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        bool keysInBox = false, onDesk = false;
        // What the box shows is copied out here, while it is open; by the time MessageBox returns,
        // its frame is gone from the desk. The key comes last because it ends the wait.
        WhenOpen(1, [&] {
            auto* box = qobject_cast<QMessageBox*>(OpenFrames(desk).front()->content());
            title = box->windowTitle();
            text = box->text();
            icon = box->icon();
            // For a box that were a top-level window, window() would return the box itself.
            onDesk = box->window() == &desk;
            keysInBox = KeysIn(OpenFrames(desk).front());
            Key(c.key);
        });
        EXPECT_EQ(services.MessageBox("Are you sure you want to quit?", MsgIcon::Exclamation,
                                      c.buttons, "Discora - Confirm Quit"),
                  c.answer);
        EXPECT_TRUE(onDesk) << "the box is a window of its own";
        EXPECT_TRUE(keysInBox) << "the box opened without the keys";
        EXPECT_EQ(title, "Discora - Confirm Quit");
        EXPECT_EQ(text, "Are you sure you want to quit?");
        EXPECT_EQ(icon, QMessageBox::Warning);
        EXPECT_EQ(QApplication::focusWidget(), field) << "the keys did not come back";
        EXPECT_TRUE(OpenFrames(desk).isEmpty());
    }
}

TEST_F(BoxOnDesk, WhileABoxWaitsNothingElseOnTheDeskTakesInput) {
    // Proves that the shortcut works at all; otherwise a count that stays at 1 below would say
    // nothing about the box.
    Key(Qt::Key_N, Qt::ControlModifier);
    ASSERT_EQ(commands, 1) << "the command's shortcut does not work to begin with";
    // Each flag starts at its failing value, so a step that never ran cannot pass.
    bool stillOpen = false, keysKept = false, clickReachedField = true, staysOnTop = false;
    WhenOpen(1, [&] {
        DeskFrame* box = OpenFrames(desk).front();
        Key(Qt::Key_N, Qt::ControlModifier);
        // More Tabs than an OK/Cancel box has buttons, so the focus has to wrap round inside the
        // box to stay there.
        for (int i = 0; i < 6; ++i) Key(Qt::Key_Tab);
        RunEventsFor(20);
        keysKept = KeysIn(box);
        // A click on the game window beside the box, through the window as a pointer's.
        const QPoint onField = field->mapTo(&desk, field->rect().center());
        QTest::mouseClick(desk.windowHandle(), Qt::LeftButton, {}, onField);
        RunEventsFor(20);
        clickReachedField = field->hasFocus();
        // A close request answers nothing.
        box->close();
        stillOpen = box->isVisible();
        // A window of the game that comes up meanwhile stays below the box.
        auto* other = new QWidget(&desk);
        // Ten pixels larger than the box on every side: if it came out on top it would cover the
        // box whole, and childAt at the box's centre would find it instead.
        other->setGeometry(box->geometry().adjusted(-10, -10, 10, 10));
        other->show();
        other->raise();
        // childAt returns the deepest widget at the point, which may be a part of the content or
        // the frame itself; either means the box is on top.
        staysOnTop = box->isAncestorOf(desk.childAt(box->geometry().center())) ||
                     desk.childAt(box->geometry().center()) == box;
        // Still needed to end the wait, as nothing before it may answer the box. It gives the
        // Cancel expected below.
        Key(Qt::Key_Escape);
    });
    EXPECT_EQ(services.MessageBox("This will end your current game.", MsgIcon::Exclamation,
                                  MsgButtons::OkCancel, "Discora - New Game"),
              MsgResult::Cancel);
    EXPECT_EQ(commands, 1) << "a shortcut of the game window ran while the box waited";
    EXPECT_TRUE(keysKept) << "Tab took the keys out of the box";
    EXPECT_FALSE(clickReachedField) << "a click beside the box reached the game window";
    EXPECT_TRUE(stillOpen) << "a close request answered the box";
    EXPECT_TRUE(staysOnTop) << "another window came up over the box";
    EXPECT_TRUE(field->hasFocus());
    Key(Qt::Key_N, Qt::ControlModifier);
    EXPECT_EQ(commands, 2) << "the shortcut does not work again after the box";
}

// The steps nest as the boxes do: the outer step runs in the "Load success." box's loop and opens
// the inner question, whose own step runs one loop deeper. They unwind in reverse: Y answers the
// inner box, then Return the outer.
TEST_F(BoxOnDesk, ABoxOverABoxAndANoticeOverBoth) {
    // Ok is no answer to a Yes/No box, so the later check for Yes shows that the value was really
    // set.
    MsgResult inner = MsgResult::Ok;
    bool innerOnTop = false, noticeLeftKeys = false, keyClosedNoticeOnly = false,
         keysBackInOuter = false;
    WhenOpen(1, [&] {
        WhenOpen(2, [&] {
            // Taken before the notice appears, so open.back() remains the inner box after a third
            // frame lies above it.
            const QList<DeskFrame*> open = OpenFrames(desk);
            innerOnTop = desk.childAt(open.back()->geometry().center()) != nullptr &&
                         open.back()->isAncestorOf(desk.childAt(open.back()->geometry().center()));
            ShowAlreadyRunningNotice(&desk, "Discora is already running.");
            noticeLeftKeys = KeysIn(open.back());
            Key(Qt::Key_Escape);  // puts the notice away, and only that
            // Three frames were open; two left means that Escape took the notice and neither box.
            // The Y that follows then reaches the inner box.
            keyClosedNoticeOnly = OpenFrames(desk).size() == 2;
            Key(Qt::Key_Y);
        });
        inner = services.MessageBox("Do you want to load player settings from the game file?",
                                    MsgIcon::Question, MsgButtons::YesNo, "Discora");
        keysBackInOuter = KeysIn(OpenFrames(desk).front());
        Key(Qt::Key_Return);
    });
    EXPECT_EQ(services.MessageBox("Load success.", MsgIcon::Information, MsgButtons::Ok,
                                  "Discora - Load File"),
              MsgResult::Ok);
    EXPECT_EQ(inner, MsgResult::Yes);
    EXPECT_TRUE(innerOnTop);
    EXPECT_TRUE(noticeLeftKeys) << "the notice took the keys from the box";
    EXPECT_TRUE(keyClosedNoticeOnly) << "the key that put the notice away did more";
    EXPECT_TRUE(keysBackInOuter) << "the lower box lost the keys";
    EXPECT_EQ(QApplication::focusWidget(), field);
}

TEST_F(BoxOnDesk, ANoticeGoesByItself) {
    auto* frame = new DeskFrame(
        &desk, new QMessageBox(QMessageBox::Information, "Discora", "Discora is already running."));
    // The QPointer turns null when the frame is deleted, so the wait below asks for deletion after
    // the 50 ms, not just hiding.
    const QPointer<DeskFrame> notice = frame;
    ShowNoticeOnDesk(frame, 50);
    EXPECT_TRUE(notice->isVisible());
    EXPECT_TRUE(field->hasFocus()) << "the notice took the keys";
    EXPECT_TRUE(WaitUntil([&] { return notice.isNull(); }, 3000));
}

class FileDialogOnDesk : public BoxOnDesk {
  protected:
    FileDialogRequest Request(const char* title) {
        return {title, "SavedGames (*.dsc)", "*.dsc", "dsc", folder.Path()};
    }
    // Types into the dialog's name field, which has the keys.
    void Type(const QString& text) { QTest::keyClicks(QApplication::focusWidget(), text); }

    // Puts a name in the open dialog's name field, as a completion the player took would.
    void Name(const QString& name) {
        // back(), since the dialog is the topmost frame when a name is put in.
        auto* dialog = qobject_cast<SavedGameDialog*>(OpenFrames(desk).back()->content());
        // Sets the whole text at once without key events. The cast is unchecked and relies on the
        // name field being a QLineEdit.
        static_cast<QLineEdit*>(dialog->nameField())->setText(name);
    }

    test::ScratchFolder folder;
};

TEST_F(FileDialogOnDesk, SaveByANameAndReturnOpenClosedByEscape) {
    bool typedInName = false;
    WhenOpen(1, [&] {
        auto* dialog = qobject_cast<SavedGameDialog*>(OpenFrames(desk).front()->content());
        typedInName = QApplication::focusWidget() == dialog->nameField();
        Type("mygame");
        Key(Qt::Key_Return);
    });
    // Returns only once the dialog has closed, with the path or nothing. The typed "mygame" has no
    // extension and comes back as "mygame.dsc" in the request's folder.
    const auto saved =
        RunSavedGameDialog(&desk, field, Request("Save Game"), SavedGameDialog::Save);
    EXPECT_TRUE(typedInName) << "the name field did not have the keys";
    ASSERT_TRUE(saved);
    EXPECT_EQ(*saved, folder.Path() + "/mygame.dsc");
    EXPECT_EQ(QApplication::focusWidget(), field);

    WhenOpen(1, [&] { Key(Qt::Key_Escape); });
    EXPECT_FALSE(RunSavedGameDialog(&desk, field, Request("Open Game"), SavedGameDialog::Open));
    EXPECT_EQ(QApplication::focusWidget(), field);
}

TEST_F(FileDialogOnDesk, ItsQuestionsAreBoxesOnTheDesk) {
    std::ofstream(folder.Path() + "/kept.dsc") << "a saved game";
    // Replacing a file: No (Return, the safe answer) keeps the dialog open, Y replaces.
    int questions = 0;
    // Both this step and the next are set before the dialog opens. This one fires at depth 1, and
    // its Return raises the question that brings the depth to 2.
    WhenOpen(1, [&] {
        Name("kept");
        Key(Qt::Key_Return);
    });
    WhenOpen(2, [&] {
        ++questions;
        // Set while the question is still open, so it waits until the Return below has answered No
        // and the depth is back to 1. The name "kept" is still in the field, so Return there asks
        // again, and the second question gets Y: two questions in all.
        WhenOpen(1, [&] {
            WhenOpen(2, [&] {
                ++questions;
                Key(Qt::Key_Y);
            });
            Key(Qt::Key_Return);
        });
        Key(Qt::Key_Return);
    });
    const auto replaced =
        RunSavedGameDialog(&desk, field, Request("Save Game"), SavedGameDialog::Save);
    EXPECT_EQ(questions, 2);
    ASSERT_TRUE(replaced);
    EXPECT_EQ(*replaced, folder.Path() + "/kept.dsc");

    // Opening a name that names no file says so, and the dialog stays.
    bool told = false;
    WhenOpen(1, [&] {
        WhenOpen(2, [&] {
            told = qobject_cast<QMessageBox*>(OpenFrames(desk).back()->content()) != nullptr;
            // Waits for the message to go, then closes the dialog that stayed; hence the empty
            // result below.
            WhenOpen(1, [&] { Key(Qt::Key_Escape); });
            Key(Qt::Key_Return);
        });
        Name("missing");
        Key(Qt::Key_Return);
    });
    EXPECT_FALSE(RunSavedGameDialog(&desk, field, Request("Open Game"), SavedGameDialog::Open));
    EXPECT_TRUE(told);
}

TEST_F(BoxOnDesk, HelpBesideTheGameElseAwayFromTheBoardAndEscapeGivesTheKeysBack) {
    services.SetHelpFolder(DISCORA_ASSETS_DIR "/help");
    struct Case {
        const char* what;
        QRect game, board;  // on the desk
    };
    // On the 1024 pixel wide desk the first game window ends at x = 720 and leaves 304 pixels to
    // its right. The second leaves only 100 on either side, but its board ends at x = 510, so the
    // help can clear the board by lying over the rest of the game window.
    const Case cases[] = {
        {"room beside", QRect(300, 200, 420, 360), QRect(310, 230, 260, 260)},
        {"no room beside", QRect(100, 100, 824, 500), QRect(110, 130, 400, 400)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        game->setGeometry(c.game);
        auto* board = new QWidget(game);
        // From desk to game window coordinates: (310, 230) less (300, 200) puts the board at (10,
        // 30).
        board->setGeometry(c.board.translated(-c.game.topLeft()));
        services.SetHomeWindow(game, board);
        field->setFocus();
        // Unlike MessageBox, this returns with the help still open, so the checks follow directly
        // without WhenOpen.
        services.ShowHelp(0);
        const QList<DeskFrame*> open = OpenFrames(desk);
        ASSERT_EQ(open.size(), 1) << "the help is not a frame on the desk";
        const QRect help = open.front()->geometry();
        EXPECT_TRUE(desk.rect().contains(help));
        EXPECT_FALSE(help.intersects(c.board)) << "the help covers the board";
        // Made a std::string so that the text is compared, not the pointers.
        if (c.what == std::string("room beside"))
            EXPECT_FALSE(help.intersects(c.game)) << "the help covers the game window";
        EXPECT_TRUE(KeysIn(open.front())) << "the help opened without the keys";
        Key(Qt::Key_Escape);
        EXPECT_TRUE(OpenFrames(desk).isEmpty());
        EXPECT_EQ(QApplication::focusWidget(), field) << "the keys did not come back";
        delete board;
    }
}

}  // namespace
}  // namespace discora

/*
 * Follows the new-game dialog from its choices to the running game: what the options set in game,
 * how the dialog answers mouse and keys, and what quitting or sliding away does to the windows.
 * The tests load the form and then call BeginNewGame with the choices, often with a callback that
 * works on the open dialog before it is answered. Checks inside a callback count only if it runs,
 * so several tests carry a flag or a captured value out of it and check that afterwards.
 */
#include <QGroupBox>
#include <QLabel>
#include <QMouseEvent>

#include "game_fixture.h"
#include "widgets/label_button.h"

namespace discora::test {
namespace {

TEST_F(GameWindowTest, DialogChoicesSetUpTheGame) {
    // Sides are numbered 0 for black and 1 for white. In a computer game compPlayer is the colour
    // the user did not take, and timerJob is kComputerToMove just when that side also moves first.
    struct Case {
        DialogChoice choice;
        std::int16_t gameMode, curPlayer, compPlayer, timerJob;
    };
    // The last row shows that the colour choice counts only against the computer: userBlack is
    // false, yet compPlayer is 1 and not 0, and no job is set although curPlayer equals
    // compPlayer.
    const Case cases[] = {
        {{true, true, true}, 1, 0, 1, kNoJob},            // the dialog's defaults
        {{true, true, false}, 1, 0, 0, kComputerToMove},  // computer black opens
        {{true, false, true}, 1, 1, 1, kComputerToMove},  // computer white opens
        {{true, false, false}, 1, 1, 0, kNoJob},         {{false, true, true}, 0, 0, 1, kNoJob},
        {{false, false, false}, 0, 1, 1, kNoJob},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "computer " << c.choice.againstComputer << " black starts "
                     << c.choice.blackStarts << " user black " << c.choice.userBlack);
        TearDown();
        SetUp();
        StartGame(c.choice);
        EXPECT_EQ(game.GameMode, c.gameMode);
        EXPECT_EQ(game.CurPlayer, c.curPlayer);
        EXPECT_EQ(game.CompPlayer, c.compPlayer);
        EXPECT_EQ(game.TimerJob, c.timerJob);
        EXPECT_EQ(form->sideToMoveIsWhite(), c.curPlayer == 1);
        // The side that moves first holds (4,4) and (5,5).
        const Cell first = c.choice.blackStarts ? Cell::Black : Cell::White;
        // With white starting, (4,4) and (5,5) turn white and (5,4) and (4,5) black, so the
        // opening is the same position with its colours exchanged.
        const Cell second = c.choice.blackStarts ? Cell::White : Cell::Black;
        EXPECT_EQ(game.Board(4, 4), first);
        EXPECT_EQ(game.Board(5, 5), first);
        EXPECT_EQ(game.Board(5, 4), second);
        EXPECT_EQ(game.Board(4, 5), second);
        EXPECT_EQ(form->whiteScoreText(), "2");
        EXPECT_EQ(form->blackScoreText(), "2");
        // The level concerns the computer's play alone, so its display and its menu are off in a
        // game between two players.
        EXPECT_EQ(form->levelDisplayShown(), c.gameMode == 1);
        EXPECT_EQ(form->action(Menu::Levels)->isEnabled(), c.gameMode == 1);
    }
}

TEST_F(GameWindowTest, ComputerOpensOnTheTimer) {
    StartGame({.blackStarts = false, .userBlack = true});
    // The computer's move is still only a pending job here; it is played while WaitUntil lets the
    // events run.
    ASSERT_EQ(game.TimerJob, kComputerToMove);
    ASSERT_TRUE(WaitUntil([&] { return IdleForPlayer(); }));
    EXPECT_EQ(game.CurPlayer, 0);
    // From 2-2 the first move adds one white counter and turns one black one: 2 + 1 + 1 = 4 white
    // and 2 - 1 = 1 black.
    EXPECT_EQ(form->whiteScoreText(), "4");
    EXPECT_EQ(form->blackScoreText(), "1");
}

TEST_F(GameWindowTest, PlayerVsPlayerDisablesTheColourChoice) {
    bool checked = false;
    form->Load();
    BeginNewGame({.againstComputer = false}, [&](Form3& dialog) {
        EXPECT_TRUE(dialog.Frame3->isEnabled());
        dialog.mode[1]->click();
        EXPECT_FALSE(dialog.Frame3->isEnabled());
        EXPECT_FALSE(dialog.clr[0]->isEnabled());
        // Greyed as the toolkit greys a disabled control, and dead under the mouse.
        const QColor grey = QApplication::palette().color(QPalette::Disabled, QPalette::WindowText);
        // Only the Disabled colour group is compared. A highlight colour written to every group
        // would show on a greyed control too and fail here.
        for (QWidget* w :
             {static_cast<QWidget*>(dialog.Frame3), static_cast<QWidget*>(dialog.clr[0])})
            EXPECT_EQ(w->palette().color(QPalette::Disabled, QPalette::WindowText), grey);
        // Hovering over an enabled option rewrites the status line, so the text is kept to show
        // that the disabled ones leave it alone.
        const QString before = dialog.status->text();
        for (QWidget* w :
             {static_cast<QWidget*>(dialog.clr[0]), static_cast<QWidget*>(dialog.clr[1])}) {
            QMouseEvent over(QEvent::MouseMove, QPointF(3, 3), w->mapToGlobal(QPointF(3, 3)),
                             Qt::NoButton, Qt::NoButton, Qt::NoModifier);
            QApplication::sendEvent(w, &over);
        }
        EXPECT_EQ(dialog.status->text(), before);
        // White marks the group under the mouse, which a disabled group must never become.
        EXPECT_NE(dialog.Frame3->palette().color(QPalette::WindowText), QColor(Qt::white));
        dialog.mode[0]->click();
        EXPECT_TRUE(dialog.clr[1]->isEnabled());
        checked = true;
    });
    EXPECT_TRUE(checked);
}

TEST_F(GameWindowTest, HoverTextsColoursAndSound) {
    form->Load();
    BeginNewGame({}, [&](Form3& dialog) {
        // Sends a move with no button held, at (3,3) inside the widget, directly to it, so the
        // test does not depend on where the real pointer is.
        auto move = [](QWidget* w) {
            QMouseEvent event(QEvent::MouseMove, QPointF(3, 3), w->mapToGlobal(QPointF(3, 3)),
                              Qt::NoButton, Qt::NoButton, Qt::NoModifier);
            QApplication::sendEvent(w, &event);
        };
        EXPECT_EQ(dialog.status->text(), "Choose options and click 'OK' to begin.");
        move(dialog.plyr[0]);
        EXPECT_EQ(dialog.status->text(), "Choose who will begin the game.");
        EXPECT_EQ(dialog.Frame2->palette().color(QPalette::WindowText), QColor(Qt::white));
        // The highlight belongs to one group at a time: Frame2 has it, Frame1 does not.
        EXPECT_NE(dialog.Frame1->palette().color(QPalette::WindowText), QColor(Qt::white));

        move(dialog.okbtn);
        move(dialog.okbtn);  // moving on within the button changes nothing more
        EXPECT_EQ(dialog.status->text(), "Begin the game");
        EXPECT_EQ(dialog.okbtn->textColor(), QColor(Qt::yellow));
        EXPECT_EQ(std::count(services.log.begin(), services.log.end(), "effect hover.trb"), 1);

        move(dialog.extbtn);
        EXPECT_EQ(dialog.status->text(), "Quit Discora");
        EXPECT_NE(dialog.okbtn->textColor(), QColor(Qt::yellow));
        move(&dialog);  // over the dialog itself: everything back, the buttons re-armed
        EXPECT_NE(dialog.extbtn->textColor(), QColor(Qt::yellow));
        move(dialog.okbtn);
        // Three entries in all: one for the first entry to okbtn, one for extbtn and one for the
        // return to okbtn. The repeated move and the move over the dialog itself add none.
        EXPECT_EQ(std::count(services.log.begin(), services.log.end(), "effect hover.trb"), 3);
    });
}

TEST_F(GameWindowTest, QuitFromTheDialogAsksFirst) {
    // The answers are used up in order: the first QuitClick gets No, the second Yes.
    services.answers = {MsgResult::No, MsgResult::Yes};
    form->Load();
    BeginNewGame({}, [&](Form3& dialog) {
        dialog.QuitClick();
        EXPECT_FALSE(services.ended);
        // The backdrop dims only once quitting is confirmed, not while the question is open to a
        // No.
        EXPECT_FALSE(backdrop->dimmed());
        EXPECT_TRUE(dialog.isVisible());
        dialog.QuitClick();
        EXPECT_TRUE(services.ended);
        EXPECT_TRUE(backdrop->dimmed());
    });
    EXPECT_EQ(services.Messages(),
              (std::vector<std::string>(2,
                                        "message exclamation [Discora - Confirm Quit] Are "
                                        "you sure you want to quit?")));
}

TEST_F(GameWindowTest, ReturnBeginsAndEscapeQuitsWithItsQuestion) {
    for (Qt::Key enter : {Qt::Key_Return, Qt::Key_Enter}) {
        SCOPED_TRACE(enter == Qt::Key_Return ? "Return" : "keypad Enter");
        TearDown();
        SetUp();
        // Emptied so that the Messages() check below sees this pass's question alone.
        services.log.clear();
        services.answers = {MsgResult::No};
        bool stayed = false;
        form->Load();
        BeginNewGame({.againstComputer = true}, [&](Form3& dialog) {
            QTest::keyClick(dialog.mode[0], Qt::Key_Escape);
            stayed = dialog.isVisible();
            // Player vs Player, then the key: the game it begins is that one, not the
            // computer game the answering helper would begin afterwards.
            dialog.mode[1]->click();
            QTest::keyClick(dialog.mode[1], enter);
        });
        EXPECT_TRUE(stayed) << "Escape's question answered No keeps the dialog";
        EXPECT_EQ(services.Messages(),
                  std::vector<std::string>{"message exclamation [Discora - Confirm Quit] Are you "
                                           "sure you want to quit?"});
        EXPECT_FALSE(services.ended);
        EXPECT_EQ(game.GameMode, 0) << "the key began the game chosen in the dialog";
        EXPECT_TRUE(form->isVisible());
    }
}

TEST_F(GameWindowTest, SlidingDialogKeepsQuitDisabledUntilItHasGone) {
    game.AnimWindows = kTrue;
    std::vector<bool> quitEnabledDuringSlide;
    form->Load();
    BeginNewGame({}, [&](Form3& dialog) {
        // LoadSettings has run by now; switch the slide on for this dialog.
        game.AnimWindows = kTrue;
        // The timer fires 60 ms later, when the dialog has been answered and is sliding out. It
        // holds the dialog by address, so the dialog has to live at least that long.
        QTimer::singleShot(
            60, [&, d = &dialog] { quitEnabledDuringSlide.push_back(d->extbtn->isEnabled()); });
    });
    EXPECT_FALSE(form->isVisible()) << "the game window comes back once the dialog has gone";
    ASSERT_TRUE(WaitUntil([] { return OpenNewGameDialog() == nullptr; }));
    EXPECT_TRUE(form->isVisible());
    // Calling front() on an empty vector is undefined, so the test stops here if the timer never
    // fired.
    ASSERT_FALSE(quitEnabledDuringSlide.empty());
    EXPECT_FALSE(quitEnabledDuringSlide.front());
}

TEST_F(GameWindowTest, QuitCaptionGainsItsAccessKeyAfterStartUp) {
    // The captions are copied out because each dialog is finished with when its BeginNewGame
    // returns.
    QString first, second;
    form->Load();
    BeginNewGame({}, [&](Form3& dialog) { first = dialog.extbtn->caption(); });
    services.answers = {MsgResult::Ok};
    form->action(Menu::New)->trigger();
    BeginNewGame({}, [&](Form3& dialog) { second = dialog.extbtn->caption(); });
    EXPECT_EQ(first, "Quit");
    // The ampersand marks the access key. The leading space is part of the expected caption.
    EXPECT_EQ(second, " &Quit");
}

}  // namespace
}  // namespace discora::test

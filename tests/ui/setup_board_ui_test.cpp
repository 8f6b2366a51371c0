// The setup board's tool window on the real game window.
#include <QMouseEvent>
#include <QToolButton>
#include <filesystem>

#include "drawn_board.h"
#include "game_fixture.h"
#include "platform/screen.h"
#include "support/board_picture.h"
#include "widgets/twips.h"

namespace discora::test {
namespace {

// Opens the setup board through the menu of a running game, so each test has to call StartGame
// first. What is composed is checked both in game.Board and as drawn on the form.
class SetupBoardWindowTest : public GameWindowTest {
  protected:
    // Returns whatever setup board the form holds after the menu action, which is null if none
    // opened; callers check it before use.
    SetupBoard* OpenSetupBoard() {
        form->action(Menu::SetupBoard)->trigger();
        return form->setupBoard();
    }
    // As the window system reports a double click: a click, then the second press as a double
    // click, then its release.
    void DoubleClickSquare(int index) {
        BoardSquare* square = form->grid(index);
        ClickSquare(index);
        QMouseEvent second(QEvent::MouseButtonDblClick, QPointF(10, 10),
                           square->mapToGlobal(QPointF(10, 10)), Qt::LeftButton, Qt::LeftButton,
                           Qt::NoModifier);
        QApplication::sendEvent(square, &second);
        QTest::mouseRelease(square, Qt::LeftButton, {}, QPoint(10, 10));
    }
    // The copy of the interrupted game is there as soon as the setup board opens. After OK it is
    // still there, after a cancel it is gone.
    bool SafetyCopyExists() const { return std::filesystem::exists(dir + "/current.sav"); }
};

TEST_F(SetupBoardWindowTest, OpensAsAToolWindowBesideTheGame) {
    StartGame();
    SetupBoard* setup = OpenSetupBoard();
    ASSERT_NE(setup, nullptr);
    EXPECT_TRUE(setup->isVisible());
    EXPECT_EQ(setup->windowTitle(), "Setup Board");
    ExpectToolWindowOnTheDesk(*setup, QSize(Px(1980), Px(2130)), FrameLook::ToolCaption);
    const QSize screen = ScreenSizeTwips();
    // The position is reckoned in twips and only then turned into pixels, hence the width times
    // 15: 132 pixels count as 1980 twips. The window's right edge ends 100 twips short of the
    // screen's.
    EXPECT_EQ(setup->pos(), QPoint(Px(screen.width() - setup->width() * 15 - 100),
                                   Px((screen.height() - 1065) / 4)));

    const std::pair<QToolButton*, const char*> buttons[] = {
        {setup->Command3, "Clear the board"},
        {setup->Command4, "Four corner advantage to white."},
        {setup->Command5, "Four corner advantage to black."},
        {setup->Command6, "Border advantage to white."},
        {setup->Command7, "Border advantage to black."},
        {setup->Command1, "OK"},
        {setup->Command2, "Cancel"}};
    for (const auto& [button, tip] : buttons) {
        // The tool tip and the accessible name are the same text, so a change to one has to be
        // made to the other.
        EXPECT_EQ(button->toolTip(), tip);
        EXPECT_EQ(button->accessibleName(), tip);
        EXPECT_FALSE(button->icon().isNull()) << tip;
    }

    // The SetupBoard entry is in this list as well: while the board is open it is checked but
    // cannot be chosen again.
    for (Menu item : {Menu::New, Menu::Load, Menu::Save, Menu::SuggestMove, Menu::SetupBoard})
        EXPECT_FALSE(form->action(item)->isEnabled()) << static_cast<int>(item);
    EXPECT_TRUE(form->action(Menu::SetupBoard)->isChecked());
    EXPECT_EQ(form->statusText(), "Click on the board to place a counter.");
    EXPECT_TRUE(SafetyCopyExists());
    EXPECT_TRUE(services.Messages().empty());
}

TEST_F(SetupBoardWindowTest, ButtonsAndClicksComposeThePosition) {
    StartGame();
    SetupBoard* setup = OpenSetupBoard();
    ASSERT_NE(setup, nullptr);
    setup->Command5->click();  // corners black, beside the starting counters
    EXPECT_EQ(DrawnPicture(*form),
              "B......B\n"
              "........\n"
              "........\n"
              "...BW...\n"
              "...WB...\n"
              "........\n"
              "........\n"
              "B......B\n");
    // The presets add to what is on the board, as the corners above did, so the border needs a
    // cleared board to stand alone.
    setup->Command3->click();
    setup->Command6->click();
    // A click steps a square from empty to white to black and back to empty. The border preset
    // leaves the corners empty, which is why (8,8) starts from E.
    ClickSquare(SquareIndex(3, 3));  // E -> W
    ClickSquare(SquareIndex(4, 4));
    ClickSquare(SquareIndex(4, 4));  // E -> W -> B
    ClickSquare(SquareIndex(2, 1));  // W -> B
    ClickSquare(SquareIndex(3, 1));
    ClickSquare(SquareIndex(3, 1));        // W -> B -> E
    DoubleClickSquare(SquareIndex(8, 8));  // E -> W -> B
    EXPECT_EQ(PictureOf(game.Board),
              ".B.WWWW.\n"
              "W......W\n"
              "W.W....W\n"
              "W..B...W\n"
              "W......W\n"
              "W......W\n"
              "W......W\n"
              ".WWWWWWB\n");
    EXPECT_EQ(DrawnPicture(*form), PictureOf(game.Board));
    // The border gives 6 + 6 + 12 = 24 white. Squares (2,1) and (3,1) stop being white, leaving
    // 22, and (3,3) adds one: 23. Black holds (2,1), (4,4) and (8,8).
    EXPECT_EQ(form->whiteScoreText(), "23");
    EXPECT_EQ(form->blackScoreText(), "3");  // a double click is two steps
    EXPECT_EQ(game.SetupMode, kTrue);
}

TEST_F(SetupBoardWindowTest, OkPlaysTheComposedPositionAndKeepsTheSafetyCopy) {
    StartGame();
    // A suggestion is used up first, so that the count of 0 after OK shows a real reset from 1.
    form->action(Menu::SuggestMove)->trigger();
    ASSERT_TRUE(WaitUntil([&] { return game.TimerJob == kNoJob; }));
    ASSERT_EQ(game.SuggestCount, 1);
    SetupBoard* setup = OpenSetupBoard();
    ASSERT_NE(setup, nullptr);
    setup->Command7->click();
    setup->Command1->click();
    // OK leads to the new-game dialog, and the position comes into play only when that is
    // answered.
    BeginNewGame({.againstComputer = false, .blackStarts = false});
    EXPECT_EQ(form->setupBoard(), nullptr);
    EXPECT_EQ(game.SetupMode, kFalse);
    EXPECT_EQ(game.SuggestCount, 0);
    EXPECT_EQ(game.CurPlayer, 1);
    // The composed board wins over the dialog's usual opening: with white starting, a plain new
    // game would put white on (4,4), but here it stays black.
    EXPECT_EQ(PictureOf(game.Board),
              ".BBBBBB.\n"
              "B......B\n"
              "B......B\n"
              "B..BW..B\n"
              "B..WB..B\n"
              "B......B\n"
              "B......B\n"
              ".BBBBBB.\n");
    EXPECT_TRUE(form->action(Menu::SetupBoard)->isEnabled());
    EXPECT_FALSE(form->action(Menu::SetupBoard)->isChecked());
    EXPECT_TRUE(form->action(Menu::New)->isEnabled());
    EXPECT_TRUE(SafetyCopyExists());
}

TEST_F(SetupBoardWindowTest, CloseRequestIsCancelAndRestoresTheGame) {
    StartGame();
    // A move and the computer's reply take the game away from its opening, so that a restored game
    // cannot be mistaken for a new one.
    ClickSquare(SquareIndex(5, 3));
    ASSERT_TRUE(WaitUntil([&] { return IdleForPlayer(); }));
    // The level is changed before the setup board opens because the restore has to bring it back
    // along with the position.
    form->action(Menu::Level2)->trigger();
    const std::string position = PictureOf(game.Board);
    SetupBoard* setup = OpenSetupBoard();
    ASSERT_NE(setup, nullptr);
    setup->Command3->click();
    setup->Command4->click();
    // Closing the window takes the same path as Cancel, and the form has let go of the setup board
    // by the time close() returns.
    setup->close();
    EXPECT_EQ(form->setupBoard(), nullptr);
    EXPECT_EQ(PictureOf(game.Board), position);
    EXPECT_EQ(DrawnPicture(*form), position);
    EXPECT_EQ(game.SetupMode, kFalse);
    EXPECT_EQ(game.Level, 2);
    EXPECT_EQ(game.CurPlayer, 0);
    EXPECT_EQ(services.Messages().back(),
              "message information [Discora - Restore previous game] Your previous game has been "
              "restored.");
    EXPECT_TRUE(form->action(Menu::SetupBoard)->isEnabled());
    EXPECT_FALSE(SafetyCopyExists());
}

// The second click of a double click on OK reaches a setup board that has closed: it asks
// nothing more, and one new-game dialog takes the position into play.
TEST_F(SetupBoardWindowTest, ADoubleClickOnOkOpensOneNewGameDialog) {
    StartGame();
    SetupBoard* setup = OpenSetupBoard();
    ASSERT_NE(setup, nullptr);
    QTest::mouseClick(setup->Command1, Qt::LeftButton);
    // The pointer is used again after the window has hidden, so closing must not delete the object
    // while the click is still being handled.
    ASSERT_FALSE(setup->isVisible());
    QTest::mouseClick(setup->Command1, Qt::LeftButton);
    int dialogs = 0;
    // Counts every visible dialog in the application, since a lookup that returns a single dialog
    // could not reveal a second one. The cast gives null for widgets of other types.
    for (QWidget* widget : QApplication::allWidgets())
        dialogs += qobject_cast<Form3*>(widget) && widget->isVisible() ? 1 : 0;
    EXPECT_EQ(dialogs, 1);
    BeginNewGame();
    EXPECT_EQ(OpenNewGameDialog(), nullptr);
    EXPECT_EQ(game.SetupMode, kFalse);
}

TEST_F(SetupBoardWindowTest, OpeningOnAFinishedGameHidesTheVeil) {
    StartGame();
    SetupBoard* setup = OpenSetupBoard();
    ASSERT_NE(setup, nullptr);
    // Clearing comes first because the corner preset alone would leave the black starting
    // counters, and the game could go on.
    setup->Command3->click();
    setup->Command4->click();
    setup->Command1->click();  // white only: over at once
    BeginNewGame({});
    ASSERT_TRUE(form->veilShown());
    EXPECT_EQ(services.Messages().back(), "message information [Discora] White wins...Game Over.");
    // The veil covers the board of a finished game, so it has to go before counters can be placed
    // on that board again.
    ASSERT_NE(OpenSetupBoard(), nullptr);
    EXPECT_FALSE(form->veilShown());
}

TEST_F(SetupBoardWindowTest, TutorIsRefusedInSetupMode) {
    StartGame();
    ASSERT_NE(OpenSetupBoard(), nullptr);
    form->action(Menu::RunTutor)->trigger();
    EXPECT_EQ(services.Messages().back(),
              "message critical [Discora - Tutor] Please switch off the Setup Board Mode in order "
              "to run the Discora Tutor.");
    // The refusal changes nothing: no tutor is created and setup mode stays on, so composing can
    // continue.
    EXPECT_EQ(form->tutor(), nullptr);
    EXPECT_EQ(game.SetupMode, kTrue);
}

}  // namespace
}  // namespace discora::test

/*
 * Drives the game window through its menu entries, key and mouse events and clicks on squares,
 * then compares the game state, the texts on the form and the files in the scratch folder. The
 * answers to message boxes are queued in services.answers before the action that asks, because the
 * box is answered while that action is still running; the log behind services.Messages() tells
 * what was asked. The computer's reply and the flip animation run on a timer, so a test waits with
 * WaitUntil before it relies on the board.
 */
#include <QKeyEvent>
#include <QMouseEvent>

#include "game_fixture.h"
#include "support/board_picture.h"
#include "support/scratch_folder.h"

namespace discora::test {
namespace {

TEST_F(GameWindowTest, NewCancelledLeavesTheGameAlone) {
    StartGame();
    ClickSquare(SquareIndex(5, 3));
    // Without this wait the computer's reply could land after the picture is taken, and the board
    // would differ for a reason that has nothing to do with New.
    ASSERT_TRUE(WaitUntil([&] { return IdleForPlayer(); }));
    const std::string before = PictureOf(game.Board);
    services.answers = {MsgResult::Cancel};
    form->action(Menu::New)->trigger();
    EXPECT_EQ(services.Messages().back(),
              "message exclamation [Discora - New Game] This will end your current game.");
    EXPECT_EQ(OpenNewGameDialog(), nullptr);
    EXPECT_EQ(PictureOf(game.Board), before);
    EXPECT_EQ(game.CurPlayer, 0);
}

TEST_F(GameWindowTest, NewConfirmedStartsAFreshGameAndDropsTheSafetyCopy) {
    StartGame();
    ClickSquare(SquareIndex(5, 3));
    ASSERT_TRUE(WaitUntil([&] { return IdleForPlayer(); }));
    // Planted by hand, so that its absence at the end is the work of the new game. The temporary
    // stream closes with the statement, which puts the file on disk before New runs.
    std::ofstream(dir + "/current.sav") << "left over";
    services.answers = {MsgResult::Ok};
    form->action(Menu::New)->trigger();
    BeginNewGame({.againstComputer = false});
    EXPECT_EQ(game.GameMode, 0);
    // Two moves had brought the board to six counters; 2 and 2 are the four of the opening again.
    EXPECT_EQ(form->whiteScoreText(), "2");
    EXPECT_EQ(form->blackScoreText(), "2");
    EXPECT_FALSE(std::filesystem::exists(dir + "/current.sav"));
    EXPECT_EQ(form->statusText(), "Blacks turn...");
}

TEST_F(GameWindowTest, NewAfterTheEndAsksNothing) {
    StartGame();
    // The end is staged through the window alone, veil up and Suggest Move off, without playing a
    // game. The new game has to undo both.
    form->ShowGameOverVeil(true);
    form->EnableSuggestMove(false);
    const auto messagesBefore = services.Messages().size();
    form->action(Menu::New)->trigger();
    BeginNewGame({});
    EXPECT_EQ(services.Messages().size(), messagesBefore);
    EXPECT_FALSE(form->veilShown());
    EXPECT_TRUE(form->action(Menu::SuggestMove)->isEnabled());
}

TEST_F(GameWindowTest, QuitDeclinedThenConfirmed) {
    StartGame();
    form->action(Menu::Level3)->trigger();
    services.answers = {MsgResult::No};
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier, "\x1b");
    // sendEvent returns only after the key is handled, so the question has been asked and answered
    // No by the next line.
    QApplication::sendEvent(form.get(), &escape);
    EXPECT_EQ(services.Messages().back(),
              "message exclamation [Discora - Confirm Quit] Are you sure you want to quit?");
    EXPECT_FALSE(services.ended);
    EXPECT_FALSE(backdrop->dimmed());

    // A second Escape already on its way does not get in while the settings are written.
    services.log.clear();
    // Two answers for one expected question: if the second Escape did get in, it would find a Yes
    // waiting and the message count below would be 2.
    services.answers = {MsgResult::Yes, MsgResult::Yes};
    // postEvent only queues the key, which is delivered when Quit lets events run. The event is on
    // the heap because the queue takes ownership of it.
    QApplication::postEvent(form->focusWidget(), new QKeyEvent(QEvent::KeyPress, Qt::Key_Escape,
                                                               Qt::NoModifier, "\x1b"));
    form->action(Menu::Quit)->trigger();
    EXPECT_TRUE(services.ended);
    EXPECT_EQ(services.Messages().size(), 1u);
    EXPECT_EQ(form->statusText(), "Saving configuration...");
    EXPECT_NE(ReadBytes(dir + "/discora.ini").find("LastLevel=3\r\n"), std::string::npos);

    // The next start reads the options back.
    GameState next;
    // Separate state, services and windows over the same folder, so level 3 can reach them only
    // through the file that Quit wrote.
    next.TempDir = dir;
    next.AppDir = dir;
    FakeServices otherServices;
    Form1 nextBackdrop;
    nextBackdrop.Load();
    Form2 restarted(next, otherServices, nextBackdrop);
    restarted.Load();
    BeginNewGame({});
    EXPECT_EQ(next.Level, 3);
    EXPECT_TRUE(restarted.action(Menu::Level3)->isChecked());
    EXPECT_FALSE(restarted.action(Menu::Level1)->isChecked());
    EXPECT_EQ(restarted.levelText(), "3");
}

TEST_F(GameWindowTest, SessionEndKeepsTheOptionsWithoutAsking) {
    StartGame();
    form->action(Menu::Level3)->trigger();
    form->action(Menu::AnimateWindows)->trigger();
    // Counted after the options are changed, so that the comparison covers EndSession alone.
    const std::size_t messages = services.Messages().size();
    form->EndSession();
    EXPECT_TRUE(services.ended);
    EXPECT_EQ(services.Messages().size(), messages) << "no question, no box";
    const std::string written = ReadBytes(dir + "/discora.ini");
    EXPECT_NE(written.find("LastLevel=3\r\n"), std::string::npos);
    EXPECT_NE(written.find("Windows=True\r\n"), std::string::npos);
}

TEST_F(GameWindowTest, LevelsAndSwitches) {
    StartGame();
    EXPECT_TRUE(form->action(Menu::Level1)->isChecked());
    form->action(Menu::Level2)->trigger();
    EXPECT_EQ(game.Level, 2);
    EXPECT_EQ(form->levelText(), "2");
    EXPECT_FALSE(form->action(Menu::Level1)->isChecked());
    EXPECT_TRUE(form->action(Menu::Level2)->isChecked());
    form->action(Menu::Level2)->trigger();  // choosing it again keeps it checked
    EXPECT_TRUE(form->action(Menu::Level2)->isChecked());

    // The entry toggles, so one trigger gives kTrue only from an off start.
    ASSERT_EQ(game.AnimCounters, kFalse);
    form->action(Menu::FlipCounters)->trigger();
    EXPECT_EQ(game.AnimCounters, kTrue);
    form->action(Menu::AnimateWindows)->trigger();
    EXPECT_EQ(game.AnimWindows, kTrue);
}

TEST_F(GameWindowTest, HoverTextsReadTheDisplays) {
    StartGame();
    form->action(Menu::Level2)->trigger();
    // Sends a mouse move straight to the named child and returns the status line it leaves. A
    // missing widget yields an empty string, so the comparison fails without a crash; ASSERT_NE
    // cannot be used in a lambda that returns a value.
    auto hover = [&](const char* name) {
        QWidget* w = form->findChild<QWidget*>(name);
        EXPECT_NE(w, nullptr) << name;
        if (!w) return QString();
        QMouseEvent event(QEvent::MouseMove, QPointF(2, 2), w->mapToGlobal(QPointF(2, 2)),
                          Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(w, &event);
        return form->statusText();
    };
    EXPECT_EQ(hover("Label2"), "Black has 2 counters on the board.");
    EXPECT_EQ(hover("Image1"), "White has 2 counters on the board.");
    EXPECT_EQ(hover("Image3"), "Blacks turn...");
    EXPECT_EQ(hover("levlab"), "The computer is playing on level 2 .");
}

TEST_F(GameWindowTest, FlipAnimationShowsFramesThenTheCounter) {
    StartGame({.againstComputer = false});
    form->action(Menu::FlipCounters)->trigger();
    ClickSquare(SquareIndex(5, 3));
    // Right after the click the move is still playing and the turn has not passed; CurPlayer
    // becomes 1 only once the animation is over.
    EXPECT_EQ(game.Phase, MatchPhase::MovePlaying) << "the counter turns on the game's clock";
    EXPECT_EQ(game.CurPlayer, 0);
    ASSERT_TRUE(WaitUntil([&] { return game.Phase == MatchPhase::PlayerToMove; }));
    // Black on (5, 3) encloses the white counter on (5, 4) against the black one on (5, 5), which
    // takes white from 2 to 1.
    EXPECT_EQ(game.Board(5, 4), Cell::Black);
    EXPECT_EQ(game.CurPlayer, 1);
    EXPECT_EQ(form->whiteScoreText(), "1");
}

TEST_F(GameWindowTest, LayoutPlacesSquaresAtAWholePixelPitch) {
    StartGame();
    const QPoint origin = form->grid(1)->pos();
    for (int index = 1; index <= 64; ++index) {
        // Squares sit 42 pixels apart from the first one: column 3, row 2 is expected at origin +
        // (84, 42).
        const QPoint expected =
            origin + QPoint(42 * (IndexColumn(index) - 1), 42 * (IndexRow(index) - 1));
        EXPECT_EQ(form->grid(index)->pos(), expected) << index;
    }
    QWidget* backing = form->findChild<QWidget*>("Shape1");
    ASSERT_NE(backing, nullptr);
    const int leftMargin = origin.x() - backing->x();
    // QRect::right() is the last pixel inside the rectangle, one less than x + width. Both terms
    // have that offset, so it cancels and the margins can be compared exactly.
    const int rightMargin = backing->geometry().right() - form->grid(8)->geometry().right();
    EXPECT_EQ(leftMargin, rightMargin);
}

}  // namespace
}  // namespace discora::test

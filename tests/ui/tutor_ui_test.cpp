// The tutor on the real game window: the walk through its script, the free play and Close.
#include <QLabel>
#include <QListWidget>
#include <QTextEdit>

#include "drawn_board.h"
#include "game_fixture.h"
#include "platform/screen.h"
#include "support/board_picture.h"
#include "ui/backdrop.h"
#include "ui/move_list.h"
#include "widgets/label_button.h"
#include "widgets/twips.h"

namespace discora::test {
namespace {

// Starts the tutor from the menu of the game window and works its buttons with mouse events, so
// that the script, the board and the menus react as they do for a player.
class TutorWindowTest : public GameWindowTest {
  protected:
    // Returns null when the player cancels the warning that comes first; without a queued answer
    // the tutor starts.
    Tutor* StartTutor() {
        form->action(Menu::RunTutor)->trigger();
        return form->tutor();
    }
    void Press(LabelButton* button) { QTest::mouseClick(button, Qt::LeftButton); }
    // Asks the form for the tutor at every press, so the tutor must be open.
    void Next() { Press(form->tutor()->Command1); }
    // Sends the move straight to the widget with no button held, so the result does not depend on
    // where the real pointer is. The widget has handled it when the call returns.
    void Hover(QWidget* over) {
        QMouseEvent event(QEvent::MouseMove, QPointF(3, 3), over->mapToGlobal(QPointF(3, 3)),
                          Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(over, &event);
    }
    // The legal square of the learner used to start the free play.
    static constexpr int kFreePlaySquare = SquareIndex(6, 4);
};

// What the tutor shows after each press of Next: the caption, the start of the text and the
// board as drawn (b, w and * are highlighted squares). The board after the free play depends
// on the computer's answer, so only its lack of highlights is checked there.
struct Shown {
    const char* caption;
    const char* textStart;
    const char* drawn;  // nullptr: no square highlighted
};

// The opening position with no highlights, one line of text for each line of squares. Capitals are
// plain counters and dots are empty squares.
constexpr const char* kStart =
    "........\n"
    "........\n"
    "........\n"
    "...BW...\n"
    "...WB...\n"
    "........\n"
    "........\n"
    "........\n";

// Entry n is what shows after press n + 1 of Next, so the order is that of the script. Entry 9,
// the one without a board, follows the free play; the test's step 9 relies on that place, and an
// entry added before it would move both.
const Shown kWalk[] = {
    {"Discora Tutor", "Discora is a game where", kStart},
    {"Discora Tutor", "In order to capture",
     "........\n"
     "........\n"
     "........\n"
     "...Bw...\n"
     "...WB...\n"
     "........\n"
     "........\n"
     "........\n"},
    {"Discora Tutor - Blacks turn", "Now the white counter",
     "........\n"
     "........\n"
     "....*...\n"
     "...BW...\n"
     "...Wb...\n"
     "........\n"
     "........\n"
     "........\n"},
    {"Discora Tutor - Blacks turn", "We have now placed",
     "........\n"
     "........\n"
     "....b...\n"
     "...BW...\n"
     "...WB...\n"
     "........\n"
     "........\n"
     "........\n"},
    {"Discora Tutor - Blacks turn", "The white counter has now been CAPTURED",
     "........\n"
     "........\n"
     "....B...\n"
     "...Bb...\n"
     "...WB...\n"
     "........\n"
     "........\n"
     "........\n"},
    {"Discora Tutor - Whites turn", "It is now whites turn",
     "........\n"
     "........\n"
     "...*B*..\n"
     "...BB...\n"
     "...WB*..\n"
     "........\n"
     "........\n"
     "........\n"},
    {"Discora Tutor - Whites turn", "Consider that white plays",
     "........\n"
     "........\n"
     "....B*..\n"
     "...Bb...\n"
     "...WB...\n"
     "........\n"
     "........\n"
     "........\n"},
    {"Discora Tutor - Blacks turn", "The end result of whites move",
     "........\n"
     "........\n"
     "....BW..\n"
     "...BW...\n"
     "...WB...\n"
     "........\n"
     "........\n"
     "........\n"},
    {"Discora Tutor - Blacks turn", "We can now make our move",
     "........\n"
     "........\n"
     "....BW*.\n"
     "...BW*..\n"
     "..*WB...\n"
     "...*....\n"
     "........\n"
     "........\n"},
    {"Discora Tutor - Blacks turn", "You should now have understood", nullptr},
    {"Discora Tutor - Whites turn", "Consider a board situation",
     "........\n"
     "...*....\n"
     "...BbB..\n"
     "...BBW..\n"
     "...BWB..\n"
     "....W...\n"
     "........\n"
     "........\n"},
    {"Discora Tutor - Blacks turn", "Now after the capture",
     "........\n"
     "...W....\n"
     "...BwB..\n"
     "...BbW..\n"
     "...BwB..\n"
     "....W...\n"
     "........\n"
     "........\n"},
    {"Discora Tutor - Blacks turn", "Another important rule",
     "........\n"
     "...W....\n"
     ".*.BWB..\n"
     "...BBW..\n"
     "...BWB..\n"
     "....W...\n"
     "........\n"
     "........\n"},
    {"Discora Tutor - Blacks turn", "That brings you to the end",
     "........\n"
     "...W....\n"
     "...BWB..\n"
     "...BBW..\n"
     "...BWB..\n"
     "....W...\n"
     "........\n"
     "........\n"},
};

// Highlighted squares are drawn as small letters or a star and plain counters as capitals, so this
// holds for any arrangement of counters.
bool NoneHighlighted(const std::string& drawn) {
    return drawn.find_first_of("bw*") == std::string::npos;
}

// Goes through the whole script once. The level and the window's place are fixed before the tutor
// starts, because the tutor moves the window and closing it must bring both back.
TEST_F(TutorWindowTest, WalkFromTheWelcomeToClose) {
    StartGame();
    form->action(Menu::Level3)->trigger();
    const QPoint gamePlace = form->pos();
    Tutor* tutor = StartTutor();
    ASSERT_NE(tutor, nullptr);
    EXPECT_EQ(services.Messages().back(),
              "message exclamation [Discora - Tutor] This will end your current game.");
    EXPECT_EQ(tutor->windowTitle(), "Discora Tutor");
    ExpectToolWindowOnTheDesk(*tutor, QSize(Px(3915), Px(3300)), FrameLook::Caption);
    const QSize screen = ScreenSizeTwips();
    // Places are worked out in twips, 15 to a pixel, with whole-number division. On a screen 16200
    // twips high the tutor's top is (16200 - 540) / 4 = 3915 and the game window's is (16200 -
    // 3915) / 8 = 1535; Px then turns them into pixels.
    const int tutorTop = (screen.height() - 540) / 4;
    EXPECT_EQ(tutor->pos(), QPoint(Px(screen.width() - tutor->width() * 15 - 100), Px(tutorTop)));
    EXPECT_EQ(form->pos(), QPoint(Px(50), Px((screen.height() - tutorTop) / 8)));
    EXPECT_TRUE(tutor->Text1->toPlainText().startsWith("Welcome to the Discora tutor."));
    EXPECT_FALSE(tutor->Image1->isEnabled());
    EXPECT_EQ(tutor->Frame1->text(), "");
    EXPECT_EQ(DrawnPicture(*form), kStart);
    // The lesson takes the three menus away from the player; they are checked again after Close,
    // when they must be back.
    for (Menu menu : {Menu::Game, Menu::Options, Menu::Help})
        EXPECT_FALSE(form->action(menu)->isEnabled());
    EXPECT_FALSE(form->findChild<QLabel*>("Image3")->isVisible());
    EXPECT_FALSE(form->findChild<QLabel*>("Label3")->isEnabled());

    for (int step = 0; step < static_cast<int>(std::size(kWalk)); ++step) {
        SCOPED_TRACE(step);
        // The text of entry 8 asks for a move, and Next stays disabled until the learner clicks
        // the board. The wait lets the computer's answer finish, so that Next does not come in the
        // middle of its turn. Options must still be disabled afterwards, although a finished turn
        // leaves the board idle.
        if (step == 9) {
            // Free play: one move of the learner and the computer's answer, then Next.
            EXPECT_FALSE(tutor->Command1->isEnabled());
            ClickSquare(kFreePlaySquare);
            ASSERT_TRUE(WaitUntil([&] { return IdleForPlayer(); }));
            EXPECT_FALSE(form->action(Menu::Options)->isEnabled());
        }
        Next();
        const Shown& want = kWalk[step];
        EXPECT_EQ(tutor->windowTitle(), want.caption);
        EXPECT_TRUE(tutor->Text1->toPlainText().startsWith(want.textStart))
            << tutor->Text1->toPlainText().toStdString();
        const std::string drawn = DrawnPicture(*form);
        if (want.drawn) {
            EXPECT_EQ(drawn, want.drawn);
        } else {
            EXPECT_TRUE(NoneHighlighted(drawn)) << drawn;
        }
    }
    EXPECT_FALSE(tutor->Command1->isEnabled());
    // These are the counters of the last picture in kWalk: white has 1 + 1 + 1 + 1 + 1 = 5 from
    // its second to its sixth line, black 2 + 2 + 2 = 6 from the third to the fifth.
    EXPECT_EQ(form->whiteScoreText(), "5");
    EXPECT_EQ(form->blackScoreText(), "6");

    // Counted before the press, so an unchanged number proves that no message box came up. Closing
    // leads to the new-game dialog, which BeginNewGame has to answer before the game's state can
    // be checked.
    const std::size_t messages = services.Messages().size();
    Press(tutor->Command2);  // after the last text: no question
    BeginNewGame({});
    EXPECT_EQ(services.Messages().size(), messages);
    EXPECT_EQ(form->tutor(), nullptr);
    EXPECT_EQ(game.TutorState, TutorMode::Off);
    EXPECT_EQ(game.Level, 3);
    EXPECT_EQ(form->pos(), gamePlace);
    EXPECT_EQ(DrawnPicture(*form), kStart);
    for (Menu menu : {Menu::Game, Menu::Options, Menu::Help})
        EXPECT_TRUE(form->action(menu)->isEnabled());
    EXPECT_TRUE(form->findChild<QLabel*>("Image3")->isVisible());
    EXPECT_TRUE(form->findChild<QLabel*>("Label3")->isEnabled());
}

// Clicks count towards the limit whether or not they are legal, so the test spends most of them on
// an illegal corner that leaves the board as it is. The one legal move is kept for click 16, so
// that click 17 falls while the computer still owes its answer.
TEST_F(TutorWindowTest, FreePlayEndsOnTheSeventeenthClickWithoutTheComputersMove) {
    StartGame();
    Tutor* tutor = StartTutor();
    ASSERT_NE(tutor, nullptr);
    // Nine presses lead to entry 8 of kWalk, the text that invites the learner to move.
    for (int i = 0; i <= 8; ++i) Next();
    ClickSquare(SquareIndex(1, 1));  // illegal, yet it starts the free play
    EXPECT_EQ(game.TutorMoves, 1);
    EXPECT_TRUE(tutor->Command1->isEnabled());
    EXPECT_TRUE(tutor->Image1->isEnabled());
    EXPECT_EQ(tutor->Frame1->text(), "Wizard");
    EXPECT_TRUE(tutor->Text1->toPlainText().startsWith("Continue playing the game"));
    EXPECT_TRUE(NoneHighlighted(DrawnPicture(*form)));

    // The Wizard marks the learner's four legal squares until the next redraw.
    QTest::mouseClick(tutor->Image1, Qt::LeftButton);
    // The same picture as entry 8 of kWalk, since the illegal click changed no counter.
    EXPECT_EQ(DrawnPicture(*form),
              "........\n"
              "........\n"
              "....BW*.\n"
              "...BW*..\n"
              "..*WB...\n"
              "...*....\n"
              "........\n"
              "........\n");

    // Fourteen more clicks bring the count from 1 to 15.
    for (int i = 2; i <= 15; ++i) ClickSquare(SquareIndex(1, 1));
    ClickSquare(kFreePlaySquare);  // the 16th click is a move; the computer is to answer
    // Without a pending answer the last click would have nothing to cancel, and the checks below
    // would prove nothing.
    ASSERT_NE(game.TimerJob, kNoJob);
    // Taken after the learner's move and before any answer, so a computer move played later would
    // show as a difference.
    const std::string board = PictureOf(game.Board);
    ClickSquare(SquareIndex(1, 1));  // the 17th, during the computer's pause
    EXPECT_EQ(game.TutorMoves, 17);
    EXPECT_EQ(services.Messages().back(),
              "message information [Discora - Tutor] Please press 'Next' to continue with the "
              "tutor.");
    // Gives a step that is still queued the time to run and betray itself on the board.
    RunEventsFor(300);
    EXPECT_EQ(PictureOf(game.Board), board);
    EXPECT_EQ(game.TimerJob, kNoJob);
    EXPECT_FALSE(form->matchStepsPending());
    EXPECT_TRUE(tutor->Command1->isEnabled());
    // The Wizard goes with the free play, while Next stays enabled as the only way on.
    EXPECT_FALSE(tutor->Image1->isEnabled());
    Next();
    EXPECT_TRUE(tutor->Text1->toPlainText().startsWith("You should now have understood"));
}

// Two players are chosen so that both clicks are listed as moves at once, with no computer turn to
// wait for.
TEST_F(TutorWindowTest, TheMoveListStartsAfreshWithTheLessonAndFollowsItsBoard) {
    StartGame({.againstComputer = false});
    form->action(Menu::MoveList)->trigger();
    ClickSquare(FirstLegalSquare());
    ClickSquare(FirstLegalSquare());
    QListWidget* lines = form->moveList()->list();
    // One line is there before any move and each move adds one: 1 + 2 = 3. A count of 1 below
    // therefore means an empty list.
    ASSERT_EQ(lines->count(), 3);
    ASSERT_NE(StartTutor(), nullptr);
    EXPECT_EQ(lines->count(), 1) << "the old game's moves are gone";
    // The script sets its boards without moves to list.
    for (int i = 0; i <= 8; ++i) {
        Next();
        EXPECT_EQ(lines->count(), 1) << "after Next " << i + 1;
    }
    ClickSquare(kFreePlaySquare);
    ASSERT_EQ(game.Board(6, 4), Cell::Black);
    // The learner's move makes two lines; the check leaves room for an answer by the computer.
    // Item 0 is the line that is there without moves, so the first move is item 1.
    ASSERT_GE(lines->count(), 2);
    EXPECT_EQ(lines->item(1)->text(), "1. Black c4");
}

// Closes the tutor after a single press of Next, where it must ask first, unlike after the last
// text. The queued No serves the first question only, so the second press gets the default answer.
TEST_F(TutorWindowTest, CloseAsksBeforeTheEndAndGivesTheGameBack) {
    StartGame();
    const QPoint gamePlace = form->pos();
    Tutor* tutor = StartTutor();
    ASSERT_NE(tutor, nullptr);
    Next();
    services.answers = {MsgResult::No};
    Press(tutor->Command2);
    EXPECT_EQ(services.Messages().back(),
              "message exclamation [Discora - Tutor] Are you sure you want to close the tutor?");
    // After No the very same tutor window must still be open, not a new one.
    ASSERT_EQ(form->tutor(), tutor);
    Press(tutor->Command2);  // Yes by default
    BeginNewGame({.againstComputer = false});
    EXPECT_EQ(form->tutor(), nullptr);
    EXPECT_EQ(game.GameMode, 0);
    EXPECT_EQ(form->pos(), gamePlace);
    EXPECT_EQ(game.Level, 1);
}

TEST_F(TutorWindowTest, CancelledStartLeavesTheGameAlone) {
    StartGame();
    // A move is made first so that the position differs from the opening one; otherwise a board
    // wrongly reset by the cancelled start would go unnoticed. The wait keeps the computer's
    // answer from changing the board after the picture is taken.
    ClickSquare(SquareIndex(5, 3));
    ASSERT_TRUE(WaitUntil([&] { return IdleForPlayer(); }));
    const std::string position = PictureOf(game.Board);
    services.answers = {MsgResult::Cancel};
    EXPECT_EQ(StartTutor(), nullptr);
    EXPECT_EQ(PictureOf(game.Board), position);
    EXPECT_EQ(game.TutorState, TutorMode::Off);
}

// The sound belongs to the change of the lit button and not to each mouse move: two moves over
// Next give one sound, going on to Close gives the second. Moving over the tutor's own surface
// puts the light out.
TEST_F(TutorWindowTest, HoverLightsOneButtonWithOneSound) {
    StartGame();
    Tutor* tutor = StartTutor();
    ASSERT_NE(tutor, nullptr);
    Hover(tutor->Command1);
    Hover(tutor->Command1);
    EXPECT_EQ(tutor->Command1->textColor(), QColor(Qt::yellow));
    EXPECT_EQ(Count("effect hover.trb"), 1);
    Hover(tutor->Command2);
    EXPECT_EQ(tutor->Command2->textColor(), QColor(Qt::yellow));
    EXPECT_NE(tutor->Command1->textColor(), QColor(Qt::yellow));
    EXPECT_EQ(Count("effect hover.trb"), 2);
    Hover(tutor);
    EXPECT_NE(tutor->Command2->textColor(), QColor(Qt::yellow));

    // Next while it cannot act: grey, and the mouse neither lights it nor sounds.
    tutor->EnableNext(false);
    // The disabled colour is looked up by name in the label's text, since the button writes it
    // into its caption.
    const QString grey = tutor->palette().color(QPalette::Disabled, QPalette::WindowText).name();
    EXPECT_TRUE(tutor->Command1->text().contains(grey)) << tutor->Command1->text().toStdString();
    Hover(tutor->Command1);
    EXPECT_NE(tutor->Command1->textColor(), QColor(Qt::yellow));
    // Still 2, the number from before Next was disabled.
    EXPECT_EQ(Count("effect hover.trb"), 2);
    tutor->EnableNext(true);
    EXPECT_FALSE(tutor->Command1->text().contains(grey));
}

// Both the game's flag and the menu's check mark are tested, because the two are kept separately
// and must agree.
TEST_F(TutorWindowTest, StartingSwitchesKeyboardPlayOff) {
    StartGame();
    form->action(Menu::Keyboard)->trigger();
    ASSERT_EQ(game.KeyboardOn, kTrue);
    ASSERT_NE(StartTutor(), nullptr);
    EXPECT_EQ(game.KeyboardOn, kFalse);
    EXPECT_FALSE(form->action(Menu::Keyboard)->isChecked());
}

}  // namespace
}  // namespace discora::test

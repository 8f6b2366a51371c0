// Zoom In, Zoom Out and Actual Size on the real game window: every step's layout, the screen's
// limit, view.ini, the windows beside the game window, and zooms while the game is busy.
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QToolButton>

#include "drawn_board.h"
#include "game_fixture.h"
#include "support/board_picture.h"
#include "support/scratch_folder.h"
#include "ui/move_list.h"
#include "widgets/label_button.h"
#include "widgets/twips.h"

namespace discora::test {
namespace {

class ZoomTest : public GameWindowTest {
  protected:
    // The desk (the screen) at `size`: a 1920x1080 screen has room for every step.
    void Desk(QSize size) {
        // Not full screen, which would take the offscreen screen's size back.
        backdrop->setWindowState(Qt::WindowNoState);
        backdrop->setGeometry(QRect(QPoint(0, 0), size));
        QCoreApplication::processEvents();
        ASSERT_EQ(backdrop->size(), size);
    }
    void Trigger(Menu item) { form->action(item)->trigger(); }
    bool Enabled(Menu item) const { return form->action(item)->isEnabled(); }
    template <typename T>
    T* Find(const char* name) const {
        return form->findChild<T*>(name);
    }
    bool OnTheDesk(const QWidget& window) const {
        return backdrop->rect().contains(window.geometry());
    }
    // Every square and counter picture of the game window drawn for its size, in device pixels.
    void ExpectSharpPictures() const {
        for (int index = 1; index <= 64; ++index) {
            const BoardSquare& square = *form->grid(index);
            const QPixmap picture = square.picture();
            ASSERT_EQ(picture.size(), square.size() * square.devicePixelRatioF()) << index;
            ASSERT_EQ(picture.devicePixelRatio(), square.devicePixelRatioF()) << index;
        }
        for (const char* name : {"Image1", "Image2", "Image3"}) {
            const QLabel& label = *Find<QLabel>(name);
            EXPECT_EQ(label.pixmap().width(), label.width() * label.devicePixelRatioF()) << name;
        }
    }
};

TEST_F(ZoomTest, TheEntriesAndTheirKeys) {
    StartGame();
    EXPECT_EQ(form->action(Menu::ZoomIn)->text(), "Zoom &In");
    EXPECT_EQ(form->action(Menu::ZoomIn)->shortcuts(),
              (QList<QKeySequence>{QKeySequence("Ctrl++"), QKeySequence("Ctrl+=")}));
    EXPECT_EQ(form->action(Menu::ZoomOut)->text(), "Zoom &Out");
    EXPECT_EQ(form->action(Menu::ZoomOut)->shortcut(), QKeySequence("Ctrl+-"));
    EXPECT_EQ(form->action(Menu::ActualSize)->text(), "&Actual Size");
    EXPECT_EQ(form->action(Menu::ActualSize)->shortcut(), QKeySequence("Ctrl+0"));
    EXPECT_EQ(game.ZoomPercent, 100);
    EXPECT_FALSE(Enabled(Menu::ZoomOut));
    EXPECT_FALSE(Enabled(Menu::ActualSize));
}

// Ctrl++ as Qt delivers it once the keyboard's map has been applied (Shift taken off where the
// key needs it: the desktop cases press the real keys), and Ctrl+= without Shift.
TEST_F(ZoomTest, TheKeysZoomAsTheKeyboardTypesThem) {
    Desk({1920, 1080});
    StartGame();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form->window()));
    const struct {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        int percent;
    } presses[] = {{Qt::Key_Plus, Qt::ControlModifier, 125},
                   {Qt::Key_Plus, Qt::ControlModifier, 150},
                   {Qt::Key_Equal, Qt::ControlModifier, 175},
                   {Qt::Key_Minus, Qt::ControlModifier, 150},
                   {Qt::Key_0, Qt::ControlModifier, 100}};
    for (const auto& press : presses) {
        QTest::keyClick(form->grid(20), press.key, press.modifiers);
        EXPECT_EQ(game.ZoomPercent, press.percent)
            << QKeySequence(press.key | press.modifiers).toString().toStdString();
    }
}

// At each step the board, the displays, their fonts and the move list grow with the factor,
// and the window grows by what its content grows, about its centre.
TEST_F(ZoomTest, EveryStepScalesTheWholeContentAndRedrawsItSharp) {
    Desk({1920, 1080});
    StartGame({.againstComputer = false});
    for (const bool moveList : {false, true}) {
        SCOPED_TRACE(moveList ? "with the move list" : "without the move list");
        if (moveList) Trigger(Menu::MoveList);
        ClickSquare(FirstLegalSquare());
        const QSize actualSize = form->size();
        const QPoint centre = form->geometry().center();
        const QString drawn = QString::fromStdString(DrawnPicture(*form));
        ASSERT_FALSE(drawn.contains('?'));
        for (const int percent : {125, 150, 175, 200}) {
            SCOPED_TRACE(percent);
            const double zoom = percent / 100.0;
            const QSize predicted = form->SizeAtZoom(percent);
            Trigger(Menu::ZoomIn);
            ASSERT_EQ(game.ZoomPercent, percent);
            EXPECT_EQ(form->size(), predicted) << "the size that decides whether a step fits";

            const QRect first = form->grid(SquareIndex(1, 1))->geometry();
            const QRect next = form->grid(SquareIndex(2, 2))->geometry();
            EXPECT_NEAR(first.width(), 588 * zoom / 15, 0.5);
            EXPECT_EQ(first.height(), first.width());
            EXPECT_NEAR(next.x() - first.x(), 624 * zoom / 15, 0.5);
            EXPECT_EQ(next.y() - first.y(), next.x() - first.x());
            EXPECT_EQ(DrawnPicture(*form), drawn.toStdString()) << "the same board, drawn anew";
            ExpectSharpPictures();

            EXPECT_NEAR(Find<QLabel>("Status")->font().pointSizeF(), 8.25 * zoom, 0.01);
            EXPECT_NEAR(Find<QLabel>("Label3")->font().pointSizeF(), 9.75 * zoom, 0.01);
            EXPECT_NEAR(Find<QGroupBox>("Scores")->width(), 1692 * zoom / 15, 0.5);
            EXPECT_NEAR(Find<QLabel>("Image3")->width(), 630 * zoom / 15, 0.5);
            EXPECT_EQ(Find<QWidget>("Line1")->height(), std::lround(2 * zoom));
            if (moveList) {
                EXPECT_NEAR(form->moveList()->list()->width(), 1800 * zoom / 15, 0.5);
                EXPECT_NEAR(form->moveList()->list()->font().pointSizeF(), 8.25 * zoom, 0.01);
                const QListWidget& lines = *form->moveList()->list();
                const QFont current = lines.item(lines.currentRow())->font();
                EXPECT_TRUE(current.bold());
                EXPECT_NEAR(current.pointSizeF(), 8.25 * zoom, 0.01);
            }
            // The menu bar and the frame keep their size: the window grows by its content.
            const QSize content = form->centralWidget()->size();
            EXPECT_NEAR(content.width(), 7065 * zoom / 15, 0.5);
            EXPECT_NEAR(content.height(), 5685 * zoom / 15, 0.5);
            EXPECT_LE((form->geometry().center() - centre).manhattanLength(), 2)
                << form->geometry().x() << "," << form->geometry().y() << " " << form->width()
                << "x" << form->height() << " centre was " << centre.x() << "," << centre.y();
            EXPECT_TRUE(OnTheDesk(*form));
            EXPECT_TRUE(Enabled(Menu::ZoomOut));
        }
        EXPECT_FALSE(Enabled(Menu::ZoomIn)) << "no step beyond 200 %";
        Trigger(Menu::ZoomIn);
        EXPECT_EQ(game.ZoomPercent, 200);
        Trigger(Menu::ActualSize);
        EXPECT_EQ(game.ZoomPercent, 100);
        EXPECT_EQ(form->size(), actualSize);
        EXPECT_LE((form->geometry().center() - centre).manhattanLength(), 2);
        EXPECT_EQ(form->grid(1)->width(), Px(588));
        EXPECT_FALSE(Enabled(Menu::ZoomOut)) << "no step below 100 %";
        Trigger(Menu::ZoomOut);
        EXPECT_EQ(game.ZoomPercent, 100);
    }
}

TEST_F(ZoomTest, InAndOutAgainPutsTheWindowBackExactly) {
    Desk({1920, 1080});
    StartGame();
    const QRect place = form->geometry();
    for (int i = 0; i < 4; ++i) Trigger(Menu::ZoomIn);
    for (int i = 0; i < 4; ++i) Trigger(Menu::ZoomOut);
    EXPECT_EQ(form->geometry(), place);
}

// A step whose window would not fit on the screen is not offered; the move list shown beside a
// large board, or a smaller screen, bring the zoom down to the largest that fits.
TEST_F(ZoomTest, OnlyStepsThatFitOnTheScreenAreOffered) {
    Desk({1024, 768});
    StartGame({.againstComputer = false});
    while (Enabled(Menu::ZoomIn)) Trigger(Menu::ZoomIn);
    const int largest = game.ZoomPercent;
    EXPECT_GT(largest, 100);
    EXPECT_LT(largest, 200) << "a 1024x768 screen has no room for 200 %";
    EXPECT_TRUE(OnTheDesk(*form));
    const QSize next = form->SizeAtZoom(largest + 25);
    EXPECT_TRUE(next.width() > 1024 || next.height() > 768);
    Trigger(Menu::ZoomIn);
    EXPECT_EQ(game.ZoomPercent, largest);

    Trigger(Menu::MoveList);
    EXPECT_TRUE(OnTheDesk(*form)) << form->geometry().width() << " wide at " << game.ZoomPercent;
    EXPECT_LE(game.ZoomPercent, largest);
    Trigger(Menu::MoveList);

    Desk({800, 600});
    EXPECT_LT(game.ZoomPercent, largest);
    EXPECT_TRUE(OnTheDesk(*form));
    EXPECT_EQ(form->grid(1)->width(), Px(588, game.ZoomPercent / 100.0));
    ExpectSharpPictures();
}

TEST_F(ZoomTest, TheZoomLivesInViewIniAndTheSettingsFileKeepsItsBytes) {
    Desk({1920, 1080});
    StartGame({.againstComputer = false});
    const std::string settings = ReadBytes(dir + "/discora.ini");
    Trigger(Menu::ZoomIn);
    Trigger(Menu::ZoomIn);
    EXPECT_EQ(ReadBytes(dir + "/view.ini"),
              "[View]\nShowLastMove=0\nShowLegalMoves=0\nMoveList=0\nZoom=150\n");
    EXPECT_EQ(ReadBytes(dir + "/discora.ini"), settings) << "the settings file keeps its bytes";

    // A new start shows the window at 150 %, centred on the screen.
    RestartGameWindow();
    StartGame({.againstComputer = false});
    EXPECT_EQ(game.ZoomPercent, 150);
    EXPECT_EQ(form->grid(1)->width(), Px(588, 1.5));
    EXPECT_LE((form->geometry().center() - backdrop->rect().center()).manhattanLength(), 2);
    ExpectSharpPictures();

    // On a screen too small for it, the largest step that fits; the file is left as it was.
    form.reset();
    Desk({800, 600});
    RestartGameWindow();
    StartGame({.againstComputer = false});
    EXPECT_LT(game.ZoomPercent, 150);
    EXPECT_TRUE(OnTheDesk(*form));
    EXPECT_NE(ReadBytes(dir + "/view.ini").find("Zoom=150"), std::string::npos);
}

// The setup board keeps its distance to the game window's nearer edges, and stays on the screen.
TEST_F(ZoomTest, TheSetupBoardKeepsItsPlaceBesideTheGameWindow) {
    Desk({1920, 1080});
    StartGame({.againstComputer = false});
    Trigger(Menu::SetupBoard);
    QWidget* setup = form->setupBoard();
    ASSERT_NE(setup, nullptr);
    setup->move(form->geometry().right() + 21, form->y() + 10);
    Trigger(Menu::ZoomIn);
    Trigger(Menu::ZoomIn);
    EXPECT_EQ(setup->x(), form->geometry().right() + 21);
    EXPECT_EQ(setup->y(), form->y() + 10);
    Trigger(Menu::ZoomOut);
    EXPECT_EQ(setup->x(), form->geometry().right() + 21);
    EXPECT_EQ(setup->y(), form->y() + 10);

    // Where it opened, at the right edge of the screen, it cannot go further right.
    Trigger(Menu::ActualSize);
    setup->move(backdrop->width() - setup->width() - 7, 100);
    for (int i = 0; i < 4; ++i) Trigger(Menu::ZoomIn);
    EXPECT_TRUE(OnTheDesk(*setup));
    EXPECT_GE(setup->x(), form->geometry().right()) << "still beside it";
}

// The game window stays centred on the screen when the move list comes and goes, and is centred
// again, wholly on the screen, when the screen changes size.
TEST_F(ZoomTest, TheGameWindowStaysCentredWithTheMoveListAndOnANewScreen) {
    const auto centred = [this] {
        return (form->geometry().center() - backdrop->rect().center()).manhattanLength() <= 1;
    };
    Desk({1024, 768});
    StartGame({.againstComputer = false});
    ASSERT_TRUE(centred());
    for (const bool shown : {true, false, true}) {
        Trigger(Menu::MoveList);
        ASSERT_EQ(form->moveList()->isVisible(), shown);
        EXPECT_TRUE(centred()) << "move list " << (shown ? "shown" : "hidden") << ": " << form->x()
                               << "," << form->y();
    }
    for (const QSize screen : {QSize(1280, 1024), QSize(800, 600), QSize(1024, 768)}) {
        Desk(screen);
        EXPECT_TRUE(centred()) << screen.width() << "x" << screen.height() << ": " << form->x()
                               << "," << form->y();
        EXPECT_TRUE(OnTheDesk(*form));
    }
}

// A tool window never covers the game window: where the screen has no room for both at the
// player's zoom, the game window is shown at a smaller step while the tool window is open.
TEST_F(ZoomTest, ToolWindowsStandBesideTheGameWindowAtASmallerStepWhereNeeded) {
    struct Case {
        QSize screen;
        int zoom;
        bool moveList;
        Menu tool;
        bool smaller;  // the step the player chose leaves the tool window no room
    };
    for (const Case& c : {Case{{800, 600}, 125, false, Menu::RunTutor, true},
                          Case{{1024, 768}, 150, true, Menu::SetupBoard, true},
                          Case{{1280, 1024}, 150, true, Menu::RunTutor, false}}) {
        SCOPED_TRACE(std::to_string(c.screen.width()) + "x" + std::to_string(c.screen.height()));
        TearDown();
        SetUp();
        Desk(c.screen);
        StartGame({.againstComputer = false});
        while (game.ZoomPercent < c.zoom && Enabled(Menu::ZoomIn)) Trigger(Menu::ZoomIn);
        ASSERT_EQ(game.ZoomPercent, c.zoom);
        if (c.moveList) Trigger(Menu::MoveList);
        ASSERT_EQ(game.ZoomPercent, c.zoom);
        const QRect centred = form->geometry();

        Trigger(c.tool);
        QWidget* tool = c.tool == Menu::RunTutor ? static_cast<QWidget*>(form->tutor())
                                                 : static_cast<QWidget*>(form->setupBoard());
        ASSERT_NE(tool, nullptr);
        EXPECT_EQ(game.ZoomPercent < c.zoom, c.smaller) << game.ZoomPercent;
        // Zoom In offers only the steps that leave the tool window its room.
        for (bool largest = false; !largest;) {
            largest = !Enabled(Menu::ZoomIn);
            EXPECT_FALSE(form->geometry().intersects(tool->geometry()))
                << "at " << game.ZoomPercent << ": game window " << form->x() << "+"
                << form->width() << ", tool " << tool->x();
            EXPECT_TRUE(OnTheDesk(*form));
            EXPECT_TRUE(OnTheDesk(*tool));
            if (!largest) Trigger(Menu::ZoomIn);
        }
        const int shown = game.ZoomPercent;

        // Closed, it gives the game window back its step and its place.
        if (c.tool == Menu::RunTutor) {
            QTest::mouseClick(form->tutor()->Command2, Qt::LeftButton);  // Yes by default
            BeginNewGame({.againstComputer = false});
        } else {
            QTest::mouseClick(form->setupBoard()->Command2, Qt::LeftButton);  // Cancel
        }
        ASSERT_TRUE(WaitUntil([&] { return !form->tutor() && !form->setupBoard(); }));
        EXPECT_EQ(game.ZoomPercent, c.smaller ? c.zoom : shown) << "the player's step";
        EXPECT_LE((form->geometry().center() - centred.center()).manhattanLength(), 1);
    }
}

// During the tutor the game window stands at the left; zoomed there, it goes back to where it
// stood before, centred, when the tutor closes.
TEST_F(ZoomTest, TheTutorGivesTheZoomedWindowBackAboutItsCentre) {
    Desk({1920, 1080});
    StartGame();
    const QPoint centre = form->geometry().center();
    Trigger(Menu::RunTutor);
    Tutor* tutor = form->tutor();
    ASSERT_NE(tutor, nullptr);
    Trigger(Menu::ZoomIn);
    Trigger(Menu::ZoomIn);
    EXPECT_EQ(game.ZoomPercent, 150);
    EXPECT_TRUE(OnTheDesk(*form));
    EXPECT_TRUE(OnTheDesk(*tutor));
    EXPECT_FALSE(form->geometry().intersects(tutor->geometry()));
    QTest::mouseClick(tutor->Command2, Qt::LeftButton);  // Yes by default
    BeginNewGame({});
    ASSERT_EQ(form->tutor(), nullptr);
    EXPECT_LE((form->geometry().center() - centre).manhattanLength(), 2);
}

// The zoom is taken while the computer's move is pending and during a flip: the move goes on,
// and what is drawn is drawn at the new size.
TEST_F(ZoomTest, AZoomWhileTheGameIsBusyBreaksNothing) {
    Desk({1920, 1080});
    StartGame();  // against the computer
    ClickSquare(FirstLegalSquare());
    ASSERT_NE(game.TimerJob, kNoJob);
    Trigger(Menu::ZoomIn);
    EXPECT_EQ(game.ZoomPercent, 125);
    EXPECT_NE(game.TimerJob, kNoJob) << "the computer's move is still to come";
    EXPECT_TRUE(form->matchStepsPending());
    ASSERT_TRUE(WaitUntil([&] { return IdleForPlayer(); }));
    EXPECT_EQ(game.History.Size(), 2u);
    EXPECT_EQ(DrawnPicture(*form), PictureOf(game.Board));
    ExpectSharpPictures();

    // Zoomed during the flip of the player's next move.
    game.AnimCounters = kTrue;
    int zoomsInFlip = 0;
    QTimer poll;
    poll.setInterval(0);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (game.Phase != MatchPhase::MovePlaying || zoomsInFlip == 2) return;
        Trigger(zoomsInFlip == 0 ? Menu::ZoomIn : Menu::ZoomOut);
        ++zoomsInFlip;
        ExpectSharpPictures();
    });
    poll.start();
    ClickSquare(FirstLegalSquare());
    ASSERT_TRUE(WaitUntil([&] { return IdleForPlayer() && game.History.Size() == 4u; }));
    poll.stop();
    EXPECT_EQ(zoomsInFlip, 2) << "the flip let the zoom in";
    EXPECT_EQ(game.ZoomPercent, 125);
    EXPECT_EQ(DrawnPicture(*form), PictureOf(game.Board));
    EXPECT_EQ(form->whiteScoreText().toInt() + form->blackScoreText().toInt(), 8);
}

}  // namespace
}  // namespace discora::test

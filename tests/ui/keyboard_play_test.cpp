/*
 * Plays the game with key events sent to the game window's central widget, and reads the outcome
 * from the game state and the squares' accessible names. A test starts a game, waits until the
 * player may move and, where it needs keyboard play, switches it on, which puts the cursor at
 * column 1, row 1. Cursor moves are counted from that square, so the cursor in the game state is
 * what the helpers and tests share. A key may move the cursor, play the square under it, or play
 * first and then move.
 */
#include <QAction>
#include <QLineEdit>
#include <QTest>
#include <string>
#include <utility>
#include <vector>

#include "dialogs/keyboard_dialog.h"
#include "ui/game_fixture.h"

namespace discora::test {
namespace {

// Keyboard play through the real game window and real key events.
class KeyboardPlayTest : public GameWindowTest {
  protected:
    // The Keyboard entry is a toggle, so this is for a game where keyboard play is still off; if
    // it were on, the trigger would switch it off.
    void StartWithKeyboard() {
        StartGame();
        ASSERT_TRUE(WaitUntil([&] { return IdleForPlayer(); }));
        form->action(Menu::Keyboard)->trigger();
    }
    // Key code and text are separate, so the same key can arrive as "x" or as "X".
    void Press(Qt::Key key, const QString& text = {}) {
        QTest::sendKeyEvent(QTest::KeyAction::Click, form->centralWidget(), key, text,
                            Qt::NoModifier);
    }
    void Type(const std::string& letters) {
        for (char c : letters) {
            const QString text(QChar::fromLatin1(c));
            // Qt's letter key codes are those of the capitals: 'd' is sent as key 'D' (68,
            // Qt::Key_D) with the text still "d".
            Press(static_cast<Qt::Key>(text.toUpper().at(0).unicode()), text);
        }
    }
    // Moves the cursor from (1,1) to the square with the given index, with the default keys.
    void CursorTo(int index) {
        // Counts start at 1, so column 5, row 3 takes four d and two s. The cursor must be at
        // (1,1) and the index must be a real square.
        Type(std::string(IndexColumn(index) - 1, 'd') + std::string(IndexRow(index) - 1, 's'));
    }
    std::pair<int, int> Cursor() const { return {game.CursorCol, game.CursorRow}; }
};

TEST_F(KeyboardPlayTest, KeysMoveTheCursorAndWrapWithinItsRowOrColumn) {
    struct Case {
        const char* keys;
        bool arrowKeysOn;
        std::vector<Qt::Key> arrows;
        std::pair<int, int> cursor;
    };
    // The expected pair is column, then row: "dds" goes from (1,1) to column 3 and down to row 2,
    // giving {3, 2}. One game serves all cases, because these keys place no counters.
    const Case cases[] = {
        {"w", true, {}, {1, 8}},         // up from row 1 wraps to row 8, column kept
        {"W", true, {}, {1, 8}},         // either case
        {"a", true, {}, {8, 1}},         // left from column 1 wraps to column 8
        {"dddddddd", true, {}, {1, 1}},  // right from column 8 comes back to column 1
        {"dds", true, {}, {3, 2}},
        {"", true, {Qt::Key_Right, Qt::Key_Down, Qt::Key_Down}, {2, 3}},
        {"", true, {Qt::Key_Up, Qt::Key_Left}, {8, 8}},
        {"", false, {Qt::Key_Right, Qt::Key_Down}, {1, 1}},  // arrows off: ignored
        {"d", false, {Qt::Key_Right}, {2, 1}},               // the letters still work
    };
    StartWithKeyboard();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("keys '") + c.keys + "'");
        game.ArrowKeysOn = c.arrowKeysOn ? kTrue : kFalse;
        Type(c.keys);
        for (Qt::Key arrow : c.arrows) Press(arrow);
        EXPECT_EQ(Cursor(), c.cursor);
        // Switching off and on puts the cursor back on the top-left square.
        form->action(Menu::Keyboard)->trigger();
        form->action(Menu::Keyboard)->trigger();
        EXPECT_EQ(Cursor(), std::make_pair(1, 1));
    }
}

TEST_F(KeyboardPlayTest, SwitchingShowsOrRemovesTheCursorAndEnablesCustomize) {
    StartGame();
    ASSERT_TRUE(WaitUntil([&] { return IdleForPlayer(); }));
    EXPECT_FALSE(form->action(Menu::KeyboardCustom)->isEnabled());
    EXPECT_EQ(form->grid(1)->accessibleName(), "row 1, column 1, empty");
    form->action(Menu::Keyboard)->trigger();
    EXPECT_EQ(game.KeyboardOn, kTrue);
    EXPECT_TRUE(form->action(Menu::Keyboard)->isChecked());
    EXPECT_TRUE(form->action(Menu::KeyboardCustom)->isEnabled());
    EXPECT_EQ(form->grid(1)->accessibleName(), "row 1, column 1, empty, keyboard cursor");
    Type("ds");
    // Both squares are checked, since the mark has to leave the old one as well as appear on the
    // new one.
    EXPECT_EQ(form->grid(1)->accessibleName(), "row 1, column 1, empty");
    EXPECT_EQ(form->grid(SquareIndex(2, 2))->accessibleName(),
              "row 2, column 2, empty, keyboard cursor");
    form->action(Menu::Keyboard)->trigger();
    EXPECT_EQ(game.KeyboardOn, kFalse);
    EXPECT_FALSE(form->action(Menu::Keyboard)->isChecked());
    EXPECT_FALSE(form->action(Menu::KeyboardCustom)->isEnabled());
    EXPECT_EQ(form->grid(SquareIndex(2, 2))->accessibleName(), "row 2, column 2, empty");
    EXPECT_EQ(Cursor(), std::make_pair(1, 1));
    // Off, the keys do nothing.
    Type("ds");
    EXPECT_EQ(Cursor(), std::make_pair(1, 1));
}

TEST_F(KeyboardPlayTest, TheClickKeyPlaysTheCursorsSquare) {
    struct Case {
        std::string clickKey;
        Qt::Key key;
        QString text;
        bool plays;
    };
    const Case cases[] = {
        {"Enter", Qt::Key_Return, "\r", true},
        {"Enter", Qt::Key_Enter, "\r", true},
        {"x", Qt::Key_X, "X", true},  // a letter in either case
        {"X", Qt::Key_X, "x", true},
        {"x", Qt::Key_Return, "\r", false},  // with a letter as the click key Enter does nothing
        {"ENTER", Qt::Key_Return, "\r", false},  // only "Enter" exactly means the Enter key
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.clickKey + " / " + c.text.toStdString());
        // A case that plays changes the board, so each case gets a new game.
        TearDown();
        SetUp();
        StartWithKeyboard();
        game.ClickKey = c.clickKey;
        const int square = FirstLegalSquare();
        CursorTo(square);
        const Cell before = game.Board(IndexColumn(square), IndexRow(square));
        Press(c.key, c.text);
        const Cell after = game.Board(IndexColumn(square), IndexRow(square));
        // Comparing the square with itself before the key, not with a colour, lets one check serve
        // both the cases that play and those that must do nothing.
        EXPECT_EQ(after != before, c.plays);
    }
}

TEST_F(KeyboardPlayTest, ASpaceClickKeyChosenInTheDialogStillPlaysAfterARestart) {
    StartWithKeyboard();
    form->action(Menu::KeyboardCustom)->trigger();
    KeyCustom* dialog = OpenWindow<KeyCustom>();
    ASSERT_NE(dialog, nullptr);
    dialog->Option2->click();
    QTest::keyClick(dialog->LeftClk, Qt::Key_Space);
    dialog->OkClick();
    // The dialog may take a while to close, so the test waits for it before reading the chosen
    // key.
    ASSERT_TRUE(WaitUntil([] { return OpenWindow<KeyCustom>() == nullptr; }));
    ASSERT_EQ(game.ClickKey, " ");
    form->EndSession();  // the settings written as Quit writes them

    RestartGameWindow();
    // StartWithKeyboard would be wrong here: keyboard play comes back switched on from the
    // settings, and its trigger would turn it off.
    StartGame();
    ASSERT_TRUE(WaitUntil([&] { return IdleForPlayer(); }));
    EXPECT_EQ(game.ClickKey, " ");
    ASSERT_EQ(game.KeyboardOn, kTrue);
    const int square = FirstLegalSquare();
    ASSERT_NE(square, 0);
    CursorTo(square);
    Press(Qt::Key_Space, " ");
    EXPECT_NE(game.Board(IndexColumn(square), IndexRow(square)), Cell::Empty);
}

TEST_F(KeyboardPlayTest, AKeyThatClicksAndMovesClicksFirstThenMoves) {
    StartWithKeyboard();
    game.ClickKey = "d";
    const int square = FirstLegalSquare();
    // These d keys click as well as move, but they click squares in row 1, too far from the
    // opening counters for a legal move, so nothing is played on the way.
    CursorTo(square);
    // Playing passes the turn, so the side is noted first; 0 is black.
    const int side = game.CurPlayer;
    Type("D");
    EXPECT_EQ(game.Board(IndexColumn(square), IndexRow(square)),
              side == 0 ? Cell::Black : Cell::White);
    // The move after the click wraps like any other: column 5 gives 5 % 8 + 1 = 6, and column 8
    // gives 1.
    EXPECT_EQ(Cursor(), std::make_pair(IndexColumn(square) % 8 + 1, IndexRow(square)));
}

TEST_F(KeyboardPlayTest, EscapeAsksToQuitWithKeyboardPlayOff) {
    StartGame();
    ASSERT_TRUE(WaitUntil([&] { return IdleForPlayer(); }));
    // The question is answered while the key press is being handled, so the reply must be queued
    // beforehand.
    services.answers.push_back(MsgResult::No);
    Press(Qt::Key_Escape);
    ASSERT_EQ(services.Messages().size(), 1u);
    EXPECT_NE(services.Messages()[0].find("Are you sure you want to quit?"), std::string::npos);
    EXPECT_FALSE(services.ended);
}

}  // namespace
}  // namespace discora::test

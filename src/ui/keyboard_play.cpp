/*
 * Turns key presses into cursor steps and clicks on the board. ArrowKeySteps and TypedKey only
 * read the game state and return what should happen, leaving it to the caller to carry that out;
 * MoveCursor is what changes the cursor and redraws. Columns and rows count from 1 to kBoardSize.
 */
#include "ui/keyboard_play.h"

#include "core/board.h"

namespace discora {

namespace {

// A step past an edge lands on the opposite one: 0 becomes kBoardSize, and kBoardSize + 1 becomes
// 1.
std::int16_t Wrapped(int value) {
    if (value < 1) return kBoardSize;
    if (value > kBoardSize) return 1;
    return static_cast<std::int16_t>(value);
}

// Case does not matter. Empty typed text matches nothing, so a key without text cannot trigger a
// setting that is empty.
bool SameKey(const QString& typedUpper, const std::string& key) {
    return !typedUpper.isEmpty() && typedUpper == QString::fromStdString(key).toUpper();
}

}  // namespace

void MoveCursor(GameState& g, GameWindow& window, CursorStep step) {
    const int fromCol = g.CursorCol;
    const int fromRow = g.CursorRow;
    switch (step) {
        case CursorStep::Left:
            g.CursorCol = Wrapped(g.CursorCol - 1);
            break;
        case CursorStep::Right:
            g.CursorCol = Wrapped(g.CursorCol + 1);
            break;
        case CursorStep::Up:
            g.CursorRow = Wrapped(g.CursorRow - 1);
            break;
        case CursorStep::Down:
            g.CursorRow = Wrapped(g.CursorRow + 1);
            break;
    }
    // The square left behind is drawn without the cursor, then the one it moved to.
    window.DrawCell(fromCol, fromRow);
    window.DrawCell(g.CursorCol, g.CursorRow);
}

std::vector<CursorStep> ArrowKeySteps(const GameState& g, int key) {
    if (g.KeyboardOn != kTrue || g.ArrowKeysOn != kTrue) return {};
    switch (key) {
        case Qt::Key_Left:
            return {CursorStep::Left};
        case Qt::Key_Right:
            return {CursorStep::Right};
        case Qt::Key_Up:
            return {CursorStep::Up};
        case Qt::Key_Down:
            return {CursorStep::Down};
        default:
            return {};
    }
}

TypedKeyAction TypedKey(const GameState& g, const QString& typed, bool enter) {
    TypedKeyAction action;
    if (g.KeyboardOn != kTrue) return action;
    const QString upper = typed.toUpper();
    // "Enter" exactly means the Enter key; any other click key is compared as a typed letter.
    const bool click = g.ClickKey == "Enter" ? enter : !enter && SameKey(upper, g.ClickKey);
    if (click) action.click = SquareIndex(g.CursorCol, g.CursorRow);
    if (enter) return action;
    // Separate tests, not a chain: a letter set for both left and up gives two steps, a diagonal
    // move.
    if (SameKey(upper, g.LeftKey)) action.steps.push_back(CursorStep::Left);
    if (SameKey(upper, g.RightKey)) action.steps.push_back(CursorStep::Right);
    if (SameKey(upper, g.UpKey)) action.steps.push_back(CursorStep::Up);
    if (SameKey(upper, g.DownKey)) action.steps.push_back(CursorStep::Down);
    return action;
}

void SwitchKeyboardPlay(GameState& g, GameWindow& window, GameControls& controls, bool wasChecked) {
    const bool on = !wasChecked;
    controls.SetMenuChecked(Menu::Keyboard, on);
    g.KeyboardOn = on ? kTrue : kFalse;
    controls.SetMenuEnabled(Menu::KeyboardCustom, on);
    // Drawn before the reset below, while the cursor's old place is still known; afterwards the
    // square to wipe could not be found.
    window.DrawCell(g.CursorCol, g.CursorRow);
    g.CursorCol = 1;
    g.CursorRow = 1;
}

}  // namespace discora

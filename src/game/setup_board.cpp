/*
 * Lets the player compose a position in place of the game in progress. BeginSetupMode locks the
 * menus and writes the safety copy, patterns then edit the board directly, and CancelSetupMode
 * undoes it all. The result of BeginSetupMode has to reach CancelSetupMode as backupMade, since it
 * decides between restoring the old game and starting a new one.
 */
#include "game/setup_board.h"

#include "core/player_text.h"
#include "core/rules.h"
#include "game/file_commands.h"
#include "game/new_game.h"
#include "game/transitions.h"

namespace discora {

namespace {

void SetCorners(BoardArray& board, Cell colour) {
    for (const auto& [col, row] : {std::pair{1, 1}, {1, 8}, {8, 8}, {8, 1}})
        board(col, row) = colour;
}

void SetBorder(BoardArray& board, Cell colour) {
    // Runs from 2 to 7 to leave the corners alone: on an empty board, CornersWhite and then
    // BorderBlack give 4 white and 24 black counters.
    for (int k = 2; k <= 7; ++k) {
        board(k, 1) = colour;
        board(1, k) = colour;
        board(k, 8) = colour;
        board(8, k) = colour;
    }
}

}  // namespace

std::int16_t BeginSetupMode(GameFlow& flow) {
    GameState& g = flow.g;
    g.SetupMode = kTrue;
    g.MoveFound = kFalse;
    // MenusForPlay enables these same four items again, so the two lists must stay in step.
    for (Menu item : {Menu::SuggestMove, Menu::Load, Menu::Save, Menu::New})
        flow.controls.SetMenuEnabled(item, false);
    flow.controls.SetMenuChecked(Menu::SetupBoard, true);
    // Disabled while checked, so that the menu cannot enter setup mode a second time and write the
    // safety copy over again.
    flow.controls.SetMenuEnabled(Menu::SetupBoard, false);
    if (WriteSafetyCopy(g) == kTrue) return 1;
    flow.window.MessageBox(
        Tr("Game", "Discora is unable to save your current game. Your current game will be lost."),
        MsgIcon::Critical, MsgButtons::Ok, "Discora");
    return 0;
}

void ApplySetupPattern(GameFlow& flow, SetupPattern pattern) {
    GameState& g = flow.g;
    switch (pattern) {
        case SetupPattern::Clear:
            for (int col = 1; col <= kBoardSize; ++col) {
                for (int row = 1; row <= kBoardSize; ++row) {
                    g.Board(col, row) = Cell::Empty;
                    flow.window.DrawCell(col, row);
                }
            }
            break;
        case SetupPattern::CornersWhite:
        case SetupPattern::CornersBlack:
            SetCorners(g.Board, pattern == SetupPattern::CornersWhite ? Cell::White : Cell::Black);
            flow.controls.DrawBoard();
            break;
        case SetupPattern::BorderWhite:
        case SetupPattern::BorderBlack:
            SetBorder(g.Board, pattern == SetupPattern::BorderWhite ? Cell::White : Cell::Black);
            flow.controls.DrawBoard();
            break;
    }
    CountCounters(g, &flow.window, kTrue);
}

void CancelSetupMode(GameFlow& flow, std::int16_t backupMade) {
    if (backupMade == 0) {
        // FreshGame resets the menus and closes the setup board itself, so nothing else is needed
        // on this path.
        FreshGame(flow);
        return;
    }
    MenusForPlay(flow.controls);
    // Closed first: a failed restore starts a new game through the new-game dialog.
    flow.controls.CloseSetupBoard();
    flow.g.RestoreState = SafetyCopy::Written;
    RestoreLastGame(flow, [flow] {
        // Reset in the callback, not after the call, because the restore may go through the
        // new-game dialog first.
        flow.g.RestoreState = SafetyCopy::None;
        flow.controls.CloseTutor();
    });
}

}  // namespace discora

// The game window's side of the game's history: Undo and Redo, and the game copied to and
// pasted from the clipboard in Othello notation.

#include <QApplication>
#include <QClipboard>
#include <QLayout>

#include "files/view_options.h"
#include "game/board_marks.h"
#include "game/history_commands.h"
#include "game/input_gate.h"
#include "game/move_list_rows.h"
#include "game/transitions.h"
#include "ui/board_square.h"
#include "ui/game_form.h"
#include "ui/game_menus.h"
#include "ui/move_list.h"

namespace discora {

// Each entry passes the input gate under a kind that fits its effect: History for those that move
// or replace the game, Command for copying, Anytime for those that change only the view.
void Form2::HistoryMenu(Menu item) {
    switch (item) {
        case Menu::UndoMove:
            TakeInput(g_, *this, Input::History, [this] {
                // When there is nothing to take back the player hears a sound instead; Redo does
                // the same.
                if (!UndoMove(flow_)) PlaySoundFile(kNoWaySound);
            });
            break;
        case Menu::RedoMove:
            TakeInput(g_, *this, Input::History, [this] {
                if (!RedoMove(flow_)) PlaySoundFile(kNoWaySound);
            });
            break;
        case Menu::CopyGame:
            TakeInput(g_, *this, Input::Command, [this] {
                const std::string text = CopyGame(g_);
                // With no text to copy, the clipboard keeps what it held.
                if (!text.empty()) QApplication::clipboard()->setText(QString::fromStdString(text));
            });
            break;
        case Menu::PasteGame:
            TakeInput(g_, *this, Input::History, [this] {
                // The clipboard is read inside the gate, so an input that is not taken never looks
                // at it.
                PasteGame(flow_, QApplication::clipboard()->text().toStdString());
            });
            break;
        case Menu::MoveList: {
            // Qt flips a checkable entry before it reports the click, so this is already the state
            // the player wants.
            const bool shown = menus_->IsChecked(Menu::MoveList);
            TakeInput(g_, *this, Input::Anytime, [this, shown] {
                ShowMoveList(shown);
                g_.MoveListShown = shown;
                SaveViewOptions(g_);
            });
            break;
        }
        case Menu::ShowLastMove:
        case Menu::ShowLegalMoves: {
            // The reference is bound to a field of the game state, not to a local, so the lambda
            // may write through it.
            bool& option = item == Menu::ShowLastMove ? g_.ShowLastMove : g_.ShowLegalMoves;
            const bool checked = menus_->IsChecked(item);
            TakeInput(g_, *this, Input::Anytime, [this, &option, checked] {
                option = checked;
                SaveViewOptions(g_);
                RefreshMoveList();
            });
            break;
        }
        default:
            break;
    }
}

void Form2::ShowMoveList(bool shown) {
    menus_->SetChecked(Menu::MoveList, shown);
    // Nothing to do when the list is already as wanted. A list not yet built counts as hidden, so
    // ShowMoveList(false) does not build one.
    if (shown == (moveList_ && moveList_->isVisible())) return;
    // Built once, at the first showing, and only hidden after that, so the signal is connected a
    // single time. A zoom of 150 is passed as 1.5; dividing by a whole 100 would give 1.
    if (!moveList_) {
        moveList_ = new MoveList(this);
        moveList_->SetZoom(g_.ZoomPercent / 100.0);
        addDockWidget(Qt::RightDockWidgetArea, moveList_);
        connect(moveList_, &MoveList::plyChosen, this, [this](std::size_t count) {
            TakeInput(g_, *this, Input::History, [this, count] { GoToPly(flow_, count); });
            // Outside the gate on purpose of order: the list is set to the game's actual row again
            // even if the jump was not made.
            RefreshMoveList();
        });
    }
    moveList_->setVisible(shown);
    // Must follow setVisible(), since a hidden list is not filled.
    RefreshMoveList();
    // The window is as wide as the board and the list beside it, about its centre.
    FitToContent(true);
}

void Form2::RefreshMoveList() {
    const auto marks = BoardMarks(g_);
    // Squares count from 1 and marks from 0: square 64 takes marks[63].
    for (int index = 1; index <= 64; ++index) grid(index)->setMark(marks[index - 1]);
    menus_->SetEnabled(Menu::UndoMove, CanUndo(g_));
    menus_->SetEnabled(Menu::RedoMove, CanRedo(g_));
    // The marks and the Undo and Redo entries are kept current without the list; only its rows
    // wait until it is visible.
    if (!moveList_ || !moveList_->isVisible()) return;
    moveList_->Show(MoveListRows(g_.History), CurrentRow(g_.History));
}

void Form2::LoadViewOptions() {
    discora::LoadViewOptions(g_);
    if (IsEngineLevel(g_.Level)) ShowLevel(g_, *this);
    menus_->SetChecked(Menu::ShowLastMove, g_.ShowLastMove);
    menus_->SetChecked(Menu::ShowLegalMoves, g_.ShowLegalMoves);
    // The window at the zoom the player left it at, where the screen has room for it.
    if (g_.MoveListShown) {
        // Showing the list ends in the same fit, so only the other branch has to ask for it.
        ShowMoveList(true);
    } else {
        FitToContent(true);
    }
}

}  // namespace discora

// The game window's side of the game's history: Undo and Redo, and the game copied to and
// pasted from the clipboard in Othello notation.

#include <QApplication>
#include <QClipboard>
#include <QLayout>

#include "game/history_commands.h"
#include "game/input_gate.h"
#include "game/move_list_rows.h"
#include "ui/game_form.h"
#include "ui/game_menus.h"
#include "ui/move_list.h"

namespace discora {

void Form2::HistoryMenu(Menu item) {
    switch (item) {
        case Menu::UndoMove:
            TakeInput(g_, *this, Input::History, [this] { UndoMove(flow_); });
            break;
        case Menu::RedoMove:
            TakeInput(g_, *this, Input::History, [this] { RedoMove(flow_); });
            break;
        case Menu::CopyGame:
            TakeInput(g_, *this, Input::Command, [this] {
                const std::string text = CopyGame(g_);
                if (!text.empty()) QApplication::clipboard()->setText(QString::fromStdString(text));
            });
            break;
        case Menu::PasteGame:
            TakeInput(g_, *this, Input::History, [this] {
                PasteGame(flow_, QApplication::clipboard()->text().toStdString());
            });
            break;
        case Menu::MoveList: {
            const bool shown = menus_->IsChecked(Menu::MoveList);
            TakeInput(g_, *this, Input::Anytime, [this, shown] { ShowMoveList(shown); });
            break;
        }
        default:
            break;
    }
}

void Form2::ShowMoveList(bool shown) {
    menus_->SetChecked(Menu::MoveList, shown);
    if (shown == (moveList_ && moveList_->isVisible())) return;
    if (!moveList_) {
        moveList_ = new MoveList(this);
        addDockWidget(Qt::RightDockWidgetArea, moveList_);
        connect(moveList_, &MoveList::plyChosen, this, [this](std::size_t count) {
            TakeInput(g_, *this, Input::History, [this, count] { GoToPly(flow_, count); });
            RefreshMoveList();
        });
    }
    moveList_->setVisible(shown);
    RefreshMoveList();
    // The window is as wide as the board and the list beside it.
    setMinimumSize(0, 0);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    layout()->activate();
    setFixedSize(sizeHint());
}

void Form2::RefreshMoveList() {
    if (!moveList_ || !moveList_->isVisible()) return;
    moveList_->Show(MoveListRows(g_.History), CurrentRow(g_.History));
}

}  // namespace discora

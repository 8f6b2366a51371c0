// The game window's side of the game's history: Undo and Redo, and the game copied to and
// pasted from the clipboard in Othello notation.

#include <QApplication>
#include <QClipboard>

#include "game/history_commands.h"
#include "game/input_gate.h"
#include "ui/game_form.h"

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
        default:
            break;
    }
}

}  // namespace discora

#include "ui/game_menus.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

namespace discora {

GameMenus::GameMenus(QMenuBar* bar, QObject* parent) : QObject(parent) {
    auto add = [this](QMenu* menu, Menu item, const QString& caption,
                      const QKeySequence& shortcut = {}, bool checkable = false) {
        QAction* action = menu->addAction(caption);
        action->setShortcut(shortcut);
        action->setCheckable(checkable);
        actions_[item] = action;
        connect(action, &QAction::triggered, this, [this, item] { emit triggered(item); });
        return action;
    };

    QMenu* game = bar->addMenu("&Game");
    actions_[Menu::Game] = game->menuAction();
    add(game, Menu::New, "&New", QKeySequence("Ctrl+N"));
    game->addSeparator();
    add(game, Menu::Load, "&Load Game", QKeySequence("Ctrl+O"));
    add(game, Menu::Save, "&Save Game", QKeySequence("Ctrl+S"));
    game->addSeparator();
    add(game, Menu::SuggestMove, "Suggest &Move");
    game->addSeparator();
    add(game, Menu::Quit, "&Quit (Esc)");
    game->addSeparator();
    add(game, Menu::UndoMove, "&Undo Move", QKeySequence("Ctrl+Z"));
    add(game, Menu::RedoMove, "&Redo Move", QKeySequence("Ctrl+Shift+Z"));
    game->addSeparator();
    add(game, Menu::CopyGame, "&Copy Game");
    add(game, Menu::PasteGame, "&Paste Game");
    game->addSeparator();
    add(game, Menu::MoveList, "Move &List", {}, true);

    QMenu* op = bar->addMenu("&Options");
    actions_[Menu::Options] = op->menuAction();
    add(op, Menu::SetupBoard, "Setup &Board", {}, true);
    op->addSeparator();
    QMenu* lev = op->addMenu("&Computer Level");
    actions_[Menu::Levels] = lev->menuAction();
    add(lev, Menu::Level1, "Beginner", {}, true);
    add(lev, Menu::Level2, "Intermediate", {}, true);
    add(lev, Menu::Level3, "Expert", {}, true);
    op->addSeparator();
    add(op, Menu::Music, "M&usic", {}, true)->setChecked(true);
    add(op, Menu::Volume, "Adjust &Volume");
    op->addSeparator();
    add(op, Menu::Keyboard, "Use &Keyboard", {}, true);
    add(op, Menu::KeyboardCustom, "Customize ke&yboard")->setEnabled(false);
    op->addSeparator();
    add(op, Menu::FlipCounters, "&Flip Counters", {}, true);
    add(op, Menu::AnimateWindows, "Animate &Windows", {}, true)->setChecked(true);
    op->addSeparator();
    add(op, Menu::ShowLastMove, "Show &Last Move", {}, true);
    add(op, Menu::ShowLegalMoves, "Show Le&gal Moves", {}, true);
    op->addSeparator();
    // Ctrl++ is typed with Shift on most keyboards; Ctrl+= is the same key without it.
    add(op, Menu::ZoomIn, "Zoom &In", QKeySequence("Ctrl++"))
        ->setShortcuts({QKeySequence("Ctrl++"), QKeySequence("Ctrl+=")});
    add(op, Menu::ZoomOut, "Zoom &Out", QKeySequence("Ctrl+-"));
    add(op, Menu::ActualSize, "&Actual Size", QKeySequence("Ctrl+0"));

    QMenu* help = bar->addMenu("&Help");
    actions_[Menu::Help] = help->menuAction();
    add(help, Menu::Instructions, "&Instructions        F1");
    help->addSeparator();
    add(help, Menu::HintsTactics, "Hints && &Tactics");
    help->addSeparator();
    add(help, Menu::RunTutor, "&Run Tutor");
    help->addSeparator();
    add(help, Menu::License, "Lic&ense");
    add(help, Menu::About, "&About");
}

namespace {

bool NeedsFreeBoard(Menu item) {
    return item == Menu::SuggestMove || item == Menu::SetupBoard;
}

}  // namespace

void GameMenus::SetEnabled(Menu item, bool enabled) {
    enabled_[item] = enabled;
    Apply(item);
}

void GameMenus::SetBoardBusy(bool busy) {
    boardBusy_ = busy;
    Apply(Menu::SuggestMove);
    Apply(Menu::SetupBoard);
}

void GameMenus::Apply(Menu item) {
    const auto wanted = enabled_.find(item);
    const bool enabled = wanted == enabled_.end() || wanted->second;
    actions_.at(item)->setEnabled(enabled && !(boardBusy_ && NeedsFreeBoard(item)));
}

void GameMenus::SetChecked(Menu item, bool checked) {
    actions_.at(item)->setChecked(checked);
}

bool GameMenus::IsChecked(Menu item) const {
    return actions_.at(item)->isChecked();
}

}  // namespace discora

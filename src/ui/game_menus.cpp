/*
 * Builds the menu bar and keeps one action for each menu entry, found by its Menu value. A click
 * travels from the action through one shared connection to the triggered signal, with the Menu
 * value attached. In the other direction the game sets check marks and enabled flags. Whether an
 * entry is enabled comes from two separate facts, the flag last asked for and whether the board is
 * busy, and Apply() joins them, so either may change first without losing the other.
 */
#include "ui/game_menus.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

namespace discora {

GameMenus::GameMenus(QMenuBar* bar, QObject* parent) : QObject(parent) {
    // Registers the action under its item as well as creating it; an item left out here makes the
    // map's at() throw in the methods below. It returns the action so that a caller can adjust it
    // further.
    auto add = [this](QMenu* menu, Menu item, const QString& caption,
                      const QKeySequence& shortcut = {}, bool checkable = false) {
        QAction* action = menu->addAction(caption);
        action->setShortcut(shortcut);
        action->setCheckable(checkable);
        actions_[item] = action;
        connect(action, &QAction::triggered, this, [this, item] { emit triggered(item); });
        return action;
    };

    QMenu* game = bar->addMenu(tr("&Game"));
    // The menu's own title is registered too, so a whole menu can be enabled or disabled like an
    // entry.
    actions_[Menu::Game] = game->menuAction();
    add(game, Menu::New, tr("&New"), QKeySequence("Ctrl+N"));
    game->addSeparator();
    add(game, Menu::Load, tr("&Load Game"), QKeySequence("Ctrl+O"));
    add(game, Menu::Save, tr("&Save Game"), QKeySequence("Ctrl+S"));
    game->addSeparator();
    add(game, Menu::SuggestMove, tr("Suggest &Move"));
    game->addSeparator();
    // The key in this caption is only text: no shortcut is set on the action.
    add(game, Menu::Quit, tr("&Quit (Esc)"));
    game->addSeparator();
    add(game, Menu::UndoMove, tr("&Undo Move"), QKeySequence("Ctrl+Z"));
    add(game, Menu::RedoMove, tr("&Redo Move"), QKeySequence("Ctrl+Shift+Z"));
    game->addSeparator();
    add(game, Menu::CopyGame, tr("&Copy Game"));
    add(game, Menu::PasteGame, tr("&Paste Game"));
    game->addSeparator();
    add(game, Menu::MoveList, tr("Move L&ist"), {}, true);

    QMenu* op = bar->addMenu(tr("&Options"));
    actions_[Menu::Options] = op->menuAction();
    add(op, Menu::SetupBoard, tr("Setup &Board"), {}, true);
    op->addSeparator();
    QMenu* lev = op->addMenu(tr("&Computer Level"));
    actions_[Menu::Levels] = lev->menuAction();
    // The levels share no action group, so checking one does not clear the others; whoever sets a
    // level's mark must clear the old one.
    add(lev, Menu::Level1, tr("Beginner"), {}, true);
    add(lev, Menu::Level2, tr("Intermediate"), {}, true);
    add(lev, Menu::Level3, tr("Expert"), {}, true);
    add(lev, Menu::LevelAdvanced, tr("Advanced"), {}, true);
    add(lev, Menu::LevelMaster, tr("Master"), {}, true);
    op->addSeparator();
    add(op, Menu::Music, tr("M&usic"), {}, true)->setChecked(true);
    add(op, Menu::Volume, tr("Adjust &Volume"));
    op->addSeparator();
    add(op, Menu::Keyboard, tr("Use &Keyboard"), {}, true);
    // Set on the action directly, with nothing noted in enabled_. It stays grey until the first
    // SetEnabled() for it.
    add(op, Menu::KeyboardCustom, tr("Customize ke&yboard"))->setEnabled(false);
    op->addSeparator();
    add(op, Menu::FlipCounters, tr("&Flip Counters"), {}, true);
    add(op, Menu::AnimateWindows, tr("Animate &Windows"), {}, true)->setChecked(true);
    op->addSeparator();
    add(op, Menu::ShowLastMove, tr("Show &Last Move"), {}, true);
    add(op, Menu::ShowLegalMoves, tr("Show Le&gal Moves"), {}, true);
    op->addSeparator();
    // Ctrl++ is typed with Shift on most keyboards; Ctrl+= is the same key without it.
    add(op, Menu::ZoomIn, tr("Zoom &In"), QKeySequence("Ctrl++"))
        ->setShortcuts({QKeySequence("Ctrl++"), QKeySequence("Ctrl+=")});
    add(op, Menu::ZoomOut, tr("Zoom &Out"), QKeySequence("Ctrl+-"));
    add(op, Menu::ActualSize, tr("&Actual Size"), QKeySequence("Ctrl+0"));

    QMenu* help = bar->addMenu(tr("&Help"));
    actions_[Menu::Help] = help->menuAction();
    add(help, Menu::Instructions, tr("&Instructions        F1"));
    help->addSeparator();
    // A doubled ampersand shows as one; a single one marks the access key.
    add(help, Menu::HintsTactics, tr("Hints && &Tactics"));
    help->addSeparator();
    add(help, Menu::RunTutor, tr("&Run Tutor"));
    help->addSeparator();
    add(help, Menu::License, tr("Lic&ense"));
    add(help, Menu::About, tr("&About"));
}

namespace {

// An item added here must also be applied in SetBoardBusy(), or it keeps its old state when the
// board becomes busy or free.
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
    // An item never given a flag counts as enabled. With Suggest Move wanted and the board busy,
    // this is true but the entry is disabled; when the board is free again, the same flag enables
    // it.
    const bool enabled = wanted == enabled_.end() || wanted->second;
    actions_.at(item)->setEnabled(enabled && !(boardBusy_ && NeedsFreeBoard(item)));
}

void GameMenus::SetChecked(Menu item, bool checked) {
    // Setting a mark from code does not emit QAction::triggered, so it never comes back as a
    // player's choice.
    actions_.at(item)->setChecked(checked);
}

bool GameMenus::IsChecked(Menu item) const {
    return actions_.at(item)->isChecked();
}

}  // namespace discora

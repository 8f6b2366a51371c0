#pragma once

#include <QObject>
#include <map>

#include "core/game_controls.h"

class QAction;
class QMenuBar;

namespace discora {

// The game window's menus: Game, Options and Help with their captions, shortcuts, check marks
// and enabled flags. A chosen item comes out as triggered(item); the game window routes it.
class GameMenus : public QObject {
    Q_OBJECT
  public:
    GameMenus(QMenuBar* bar, QObject* parent);

    // Whether the game lets the item act; while the board is busy the items that need it free
    // stay disabled all the same.
    void SetEnabled(Menu item, bool enabled);
    void SetBoardBusy(bool busy);
    void SetChecked(Menu item, bool checked);
    bool IsChecked(Menu item) const;
    QAction* action(Menu item) const { return actions_.at(item); }

  signals:
    void triggered(Menu item);

  private:
    void Apply(Menu item);

    std::map<Menu, QAction*> actions_;
    std::map<Menu, bool> enabled_;
    bool boardBusy_ = false;
};

}  // namespace discora

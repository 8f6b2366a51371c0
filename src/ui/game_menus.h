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

    void SetEnabled(Menu item, bool enabled);
    void SetChecked(Menu item, bool checked);
    bool IsChecked(Menu item) const;
    QAction* action(Menu item) const { return actions_.at(item); }

  signals:
    void triggered(Menu item);

  private:
    std::map<Menu, QAction*> actions_;
};

}  // namespace discora

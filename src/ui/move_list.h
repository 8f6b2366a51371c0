#pragma once

#include <QDockWidget>
#include <cstddef>
#include <vector>

#include "game/move_list_rows.h"

class QListWidget;

namespace discora {

// The move list beside the board: the game's moves and passes, the current one marked. A click
// on a line asks to go to it.
class MoveList : public QDockWidget {
    Q_OBJECT
  public:
    explicit MoveList(QWidget* parent);

    // Shows the rows, marking the current one; rebuilds the list only when the rows changed.
    void Show(const std::vector<MoveListRow>& rows, std::size_t current);
    // The list's width and fonts at `zoom` times their design size.
    void SetZoom(double zoom);
    QListWidget* list() const { return list_; }

  signals:
    // The player clicked the line at which `count` plies are played.
    void plyChosen(std::size_t count);

  private:
    // The current line in bold, the others plain.
    void MarkCurrent();

    QListWidget* list_;
    std::vector<MoveListRow> rows_;
    std::size_t current_ = 0;
};

}  // namespace discora

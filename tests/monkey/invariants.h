#pragma once

#include <string>
#include <vector>

#include "core/game_state.h"

namespace discora {
class Form1;
class Form2;
}  // namespace discora

namespace discora::monkey {

// What the checks see of a running game.
struct GameView {
    const GameState& g;
    const Form1& backdrop;
    const Form2& form;
    std::string privateFolder;
    // A modal box or file dialog is open: the command that opened it is half done.
    bool boxOpen = false;
};

// The rules that hold whatever the player does; each broken one is a line of text. Checked
// after every input the monkey gives:
// - every square holds a cell code, and outside a move being played out, the tutor's lessons,
//   the new-game dialog and an open box the counts are the board's;
// - a highlighted square is the one the turn timer's job shows (the computer's move or a
//   suggestion), and there is at most one;
// - at most one of each window is open;
// - the game window is in sight unless a window that stands alone (the new-game dialog, the
//   keyboard settings) covers it, wholly on the screen where it fits, its squares as large as
//   its zoom makes them;
// - the private folder holds only the settings, the view options and the safety copy.
std::vector<std::string> BrokenRules(const GameView& view);

}  // namespace discora::monkey

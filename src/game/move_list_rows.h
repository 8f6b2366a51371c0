#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "core/history.h"

namespace discora {

// One line of the move list: its text and the number of plies played at it.
struct MoveListRow {
    std::string text;
    std::size_t count = 0;
};

// The move list of a game: "Start", then each move numbered with its side and square in Othello
// notation ("3. Black c3"), a pass as "White passes" without a number.
std::vector<MoveListRow> MoveListRows(const GameHistory& history);

// The row that shows the position on the board.
std::size_t CurrentRow(const GameHistory& history);

}  // namespace discora

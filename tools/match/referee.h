#pragma once

#include <string>
#include <vector>

#include "player.h"

namespace discora::match {

struct GameRecord {
    int black = 0;  // counters at the end
    int white = 0;
    std::string transcript;  // the whole game in Othello notation
    // A side that played an illegal move or passed while it could move loses the game; the
    // message says who and what.
    std::string fault;
    int faultySide = -1;
    // Thinking time and moves asked of each side (0 black, 1 white).
    double seconds[2] = {0, 0};
    int moves[2] = {0, 0};
    double longest[2] = {0, 0};
};

// Plays one game from the standard opening: first the `opening` moves, then the players in
// turn (`players[0]` black). Every move is checked with the game's own rules before it is
// played; a side without a move passes.
GameRecord PlayGame(Player* players[2], const std::vector<Square>& opening);

}  // namespace discora::match

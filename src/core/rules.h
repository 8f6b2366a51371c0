#pragma once

#include <cstdint>

#include "core/game_state.h"
#include "core/game_window.h"

namespace discora {

// True when side may place a counter on (col, row) of board. Pure: reads the board only.
bool IsLegalMove(const BoardArray& board, int side, int col, int row);

// Tests the move and leaves the answer in g.MoveFound (-1 legal, 0 not).
void CheckMove(GameState& g, int side, int col, int row);

// Turns every line of opposing counters that the counter just placed on (col, row) flanks.
// With display -1 each turned counter is shown through AnimateFlip; otherwise only the board
// changes and window may be null.
void CaptureCounters(GameState& g, GameWindow* window, int side, int col, int row,
                     std::int16_t display);

// Shows the counter on (col, row) turning into the colour the board already holds for it.
void AnimateFlip(GameState& g, GameWindow& window, int col, int row);

// Counts the counters into g.WhiteCount and g.BlackCount. With display -1 the scores are shown;
// with 0 nothing is shown and, at levels 2 and 3, the edges and corners are weighted.
void CountCounters(GameState& g, GameWindow* window, std::int16_t display);

// The weighted count of one side at the given level, as the silent count leaves it.
void WeightedCounts(const BoardArray& board, int level, int& white, int& black);

void SwitchPlayer(GameState& g, GameWindow& window);

// mode 0 checks the last count for the end of the game; mode -1 ends it now.
void CheckGameOver(GameState& g, GameWindow& window, std::int16_t mode);

// -1 (after announcing the pass) when the side to move has no legal move, else 0.
std::int16_t CheckPass(GameState& g, GameWindow& window);

// Hands on the turn once SwitchPlayer has given it to the next side.
void NextTurn(GameState& g, GameWindow& window);

}  // namespace discora

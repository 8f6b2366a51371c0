#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/game_state.h"
#include "core/game_window.h"

namespace discora {

// The rules of play. Each step changes the game state and answers what happened; none of them
// waits or opens a box. Showing a move as it is played out is the match's part (game/match.h).

// True when side may place a counter on (col, row) of board. Pure: reads the board only.
bool IsLegalMove(const BoardArray& board, int side, int col, int row);

// Tests the move and leaves the answer in g.MoveFound (-1 legal, 0 not).
void CheckMove(GameState& g, int side, int col, int row);

// Turns every line of opposing counters that the counter just placed on (col, row) flanks, on
// the board alone. Returns the turned squares in the order they turn: direction by direction,
// and within a line from the placed counter outward.
std::vector<Square> CaptureCounters(BoardArray& board, int side, int col, int row);

// Counts the counters into g.WhiteCount and g.BlackCount. With display -1 the scores are shown;
// with 0 nothing is shown and, at levels 2 and 3, the edges and corners are weighted.
void CountCounters(GameState& g, GameWindow* window, std::int16_t display);

// The weighted count of one side at the given level, as the silent count leaves it.
void WeightedCounts(const BoardArray& board, int level, int& white, int& black);

void SwitchPlayer(GameState& g, GameWindow& window);

// mode 0 checks the last count for the end of the game; mode -1 ends it now. Sets g.GameOver and
// returns whether the game is over; announcing it is the caller's (AnnounceGameOver).
bool CheckGameOver(GameState& g, std::int16_t mode);

// The result of an ended game by its counts.
std::string GameResultText(const GameState& g);

// True when the side to move has no legal move.
bool CheckPass(const GameState& g);

// How the turn goes on once SwitchPlayer has handed it to the next side.
enum class TurnAfterMove {
    Moves,           // the side to move has a move
    Passes,          // it has none: the turn goes back to the side that moved
    NeitherCanMove,  // neither side has: the game ends
};
TurnAfterMove NextTurn(const GameState& g);

// What a legal move did, and what comes of it.
struct MoveOutcome {
    Square placed;
    std::vector<Square> flipped;  // in the order they turn
    bool gameOver = false;        // the board is full or one side has no counters left
    TurnAfterMove turn = TurnAfterMove::Moves;  // when the game is not over by the count
    int nextSide = 0;             // the side to move afterwards
};

// Plays a legal move of the side to move on the board: the counter placed, its captures, and the
// move recorded in the history. The side to move, the counts and the end of the game are left to
// the steps that show them as the move is played out; the outcome says what they will find.
MoveOutcome PlayMove(GameState& g, int col, int row);

}  // namespace discora

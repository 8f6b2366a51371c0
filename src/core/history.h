#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "core/board.h"

namespace discora {

// A board and the side to move (0 black, 1 white). Highlighted squares are held as empty.
struct Position {
    BoardArray board;
    int side = 0;
};

Position PositionOf(const BoardArray& board, int side);
bool SamePosition(const Position& a, const Position& b);

// The position after side plays (col, row), which must be legal there. Pure.
Position PositionAfterMove(const Position& before, int col, int row);

// One turn of the game: a counter placed on (col, row), or a pass (col and row 0).
struct Ply {
    int side = 0;
    int col = 0;
    int row = 0;

    static Ply Pass(int side) { return {side, 0, 0}; }
    bool IsPass() const { return col == 0; }
    bool operator==(const Ply&) const = default;
};

// The moves and passes of a game from its start position (a new game, a load, the setup
// board's OK), and how far into them the board stands. Undo and Redo move along it; a ply made
// anywhere but at the end replaces what came after, unless it is the ply that came next anyway.
class GameHistory {
  public:
    void Start(const Position& start);
    void Record(const Ply& ply, const Position& after);
    // Shows the position after the first `count` plies.
    void GoTo(std::size_t count);

    bool Started() const { return started_; }
    std::size_t Current() const { return current_; }
    std::size_t Size() const { return plies_.size(); }
    const std::vector<Ply>& Plies() const { return plies_; }
    // The position after the first `count` plies; 0 is the start.
    const Position& PositionAt(std::size_t count) const;
    const Position& CurrentPosition() const { return PositionAt(current_); }

  private:
    bool started_ = false;
    Position start_;
    std::vector<Ply> plies_;
    std::vector<Position> after_;
    std::size_t current_ = 0;
};

// How far Undo and Redo go from the current ply. Against the computer (computerSide 0 or 1)
// Undo goes back to before the player's last move, taking the computer's replies and the passes
// since with it, and Redo forward to before the player's next move; between two players
// (computerSide -1) each goes one move, passes travelling with the move before them.
std::optional<std::size_t> UndoTarget(const GameHistory& history, int computerSide);
std::optional<std::size_t> RedoTarget(const GameHistory& history, int computerSide);

// A position the board may be put back to: the ply count, moved on over the passes that follow
// it, so that the side to move there has a move (or the game is at its end).
std::size_t PastPasses(const GameHistory& history, std::size_t count);

}  // namespace discora

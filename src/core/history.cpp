/*
 * Keeps a game as a list of plies, the position after each, and a count of how many are currently
 * played. Going back moves only that count, so the later plies stay available until a different
 * ply is recorded. UndoTarget, RedoTarget and PastPasses change nothing; they work out counts of
 * the kind GoTo takes.
 */
#include "core/history.h"

#include <algorithm>

#include "core/game_state.h"
#include "core/rules.h"

namespace discora {

Position PositionOf(const BoardArray& board, int side) {
    // The side is reduced to 0 or 1 because PositionAfterMove finds the next side as 1 minus this
    // one.
    Position p{board, side == 0 ? 0 : 1};
    for (int col = 1; col <= kBoardSize; ++col)
        for (int row = 1; row <= kBoardSize; ++row)
            if (p.board(col, row) == Cell::Highlight) p.board(col, row) = Cell::Empty;
    return p;
}

bool SamePosition(const Position& a, const Position& b) {
    return a.side == b.side && a.board.SameSquares(b.board);
}

Position PositionAfterMove(const Position& before, int col, int row) {
    BoardArray board = before.board;
    board(col, row) = OwnCell(before.side);
    CaptureCounters(board, before.side, col, row);
    return {board, 1 - before.side};
}

void GameHistory::Start(const Position& start) {
    started_ = true;
    start_ = start;
    plies_.clear();
    after_.clear();
    current_ = 0;
}

void GameHistory::Record(const Ply& ply, const Position& after) {
    if (!started_) return;
    // Playing the next stored ply again only steps forward and keeps what follows; any other ply
    // cuts off the tail first.
    if (current_ < plies_.size() && plies_[current_] == ply) {
        ++current_;
        return;
    }
    plies_.resize(current_);
    after_.resize(current_);
    plies_.push_back(ply);
    after_.push_back(after);
    current_ = plies_.size();
}

void GameHistory::GoTo(std::size_t count) {
    current_ = std::min(count, plies_.size());
}

const Position& GameHistory::PositionAt(std::size_t count) const {
    // The position after ply i is stored at i, hence the minus one; a count past the end throws.
    return count == 0 ? start_ : after_.at(count - 1);
}

namespace {

// The plies Undo and Redo stop before: the moves of whoever the player is.
bool IsStop(const Ply& ply, int computerSide) {
    // A negative computerSide means no computer plays, so every move that is not a pass is a stop.
    return !ply.IsPass() && (computerSide < 0 || ply.side != computerSide);
}

}  // namespace

std::optional<std::size_t> UndoTarget(const GameHistory& history, int computerSide) {
    const auto& plies = history.Plies();
    // Returning i leaves ply i itself undone: after a player's move and the computer's answer, the
    // result is 0.
    for (std::size_t i = history.Current(); i-- > 0;)
        if (IsStop(plies[i], computerSide)) return i;
    return std::nullopt;
}

std::optional<std::size_t> RedoTarget(const GameHistory& history, int computerSide) {
    const auto& plies = history.Plies();
    if (history.Current() >= plies.size()) return std::nullopt;
    // Starts one past the current ply so that at least one is redone: with player, computer,
    // player stored and none played, the result is 2.
    for (std::size_t k = history.Current() + 1; k < plies.size(); ++k)
        if (IsStop(plies[k], computerSide)) return k;
    return plies.size();
}

std::size_t PastPasses(const GameHistory& history, std::size_t count) {
    const auto& plies = history.Plies();
    while (count < plies.size() && plies[count].IsPass()) ++count;
    return count;
}

}  // namespace discora

#pragma once

#include <optional>
#include <string>
#include <utility>

#include "core/history.h"

namespace discora::match {

struct Square {
    int col = 0;
    int row = 0;
};

// One side of a match: a level of ours or an engine outside.
class Player {
  public:
    virtual ~Player() = default;
    virtual std::string Name() const = 0;
    // A game starts from the standard opening.
    virtual void NewGame() {}
    // Every ply of the game as it is played, its own and passes included.
    virtual void Played(const Ply& ply) { (void)ply; }
    // The square to play for the side to move, or nothing to pass.
    virtual std::optional<Square> Choose(const Position& position) = 0;
    // The player's own count at the end of the game, black then white, when it keeps one.
    virtual std::optional<std::pair<int, int>> Counts() { return std::nullopt; }
};

}  // namespace discora::match

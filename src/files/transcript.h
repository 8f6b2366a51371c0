#pragma once

#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "core/history.h"

namespace discora {

// Games in the notation Othello players use: "f5d6c3d3c4...", columns a-h, rows 1-8, black
// first from the standard opening (black on d5 and e4). Discora's board is the mirror image of
// the standard one, column for column; this is the one place that says so.
int StandardColumn(int col);

// "f5" for Discora's square (col, row).
std::string SquareName(int col, int row);

// The standard opening, black to move, on Discora's board.
Position StandardOpening();

// The game up to the current ply. Passes are left out, as the notation has them. A game that
// began elsewhere than the standard opening with black to move starts with its position: 64
// characters row by row from a1 ("X" black, "O" white, "-" empty), a blank and the side to move,
// then a line break.
std::string WriteTranscript(const GameHistory& history);

// A transcript played out: every ply with the position after it, passes included where the side
// to move had none.
struct PlayedTranscript {
    Position start;
    std::vector<Ply> plies;
    std::vector<Position> after;
};

// The transcript played out, or a message naming the first move that cannot be read or
// played.
std::variant<PlayedTranscript, std::string> ReadTranscript(std::string_view text);

}  // namespace discora

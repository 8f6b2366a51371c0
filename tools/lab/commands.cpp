#include "commands.h"

#include <chrono>
#include <ostream>

#include "brain/moves.h"
#include "brain/perft.h"
#include "brain/search.h"
#include "core/game_state.h"

namespace discora::lab {

namespace {

std::string SquareText(int col, int row) {
    return std::to_string(col) + "," + std::to_string(row);
}

}  // namespace

void PrintPerft(const SidedPosition& from, int depth, std::ostream& out, std::ostream& log) {
    const auto begin = std::chrono::steady_clock::now();
    const std::uint64_t leaves = bits::Perft(from.board, from.side, depth);
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - begin;
    out << leaves << '\n';
    log << "perft " << depth << ": " << leaves << " leaves in " << took.count() << " s";
    if (took.count() > 0) log << ", " << leaves / took.count() / 1e6 << " M leaves/s";
    log << '\n';
}

void PrintMoves(const SidedPosition& from, std::ostream& out) {
    const bits::Position& p = from.board;
    const bool black = from.side == 0;
    const bits::Bitboard own = black ? p.black : p.white;
    const bits::Bitboard opp = black ? p.white : p.black;
    const bits::Bitboard moves = bits::LegalMoves(own, opp, p.highlight);
    if (!moves) {
        out << (bits::LegalMoves(opp, own, p.highlight) ? "pass" : "end") << '\n';
        return;
    }
    for (bits::Bitboard m = moves; m; m &= m - 1) {
        const int square = bits::LowestSquare(m);
        const bits::Bitboard flips = bits::Flips(own, opp, p.highlight, square);
        bits::Position after = p;
        const bits::Bitboard ownAfter = own | bits::Bit(square) | flips;
        const bits::Bitboard oppAfter = opp & ~flips;
        after.black = black ? ownAfter : oppAfter;
        after.white = black ? oppAfter : ownAfter;
        out << SquareText(bits::ColumnOf(square), bits::RowOf(square)) << ' ' << BoardText(after)
            << '\n';
    }
}

void PrintBest(const SidedPosition& from, int level, std::ostream& out) {
    GameState g;
    g.Board = bits::BoardOf(from.board);
    g.CurPlayer = static_cast<std::int16_t>(from.side);
    g.AIColor = OwnCell(from.side);
    g.OppColor = OpponentCell(from.side);
    g.Level = static_cast<std::int16_t>(level);
    g.BestCol = 0;
    g.BestRow = 0;
    FindBestMove(g);
    if (g.BestCol == 0) {
        out << "none\n";
    } else {
        out << SquareText(g.BestCol, g.BestRow) << '\n';
    }
}

}  // namespace discora::lab

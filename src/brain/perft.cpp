/*
 * Counts move sequences by playing out every legal move recursively, with own and opposing
 * counters changing places at each ply. Such counts serve to check move generation against known
 * numbers.
 */
#include "brain/perft.h"

#include "brain/moves.h"

namespace discora::bits {

namespace {

// depth is at least 1.
std::uint64_t Leaves(Bitboard own, Bitboard opp, Bitboard highlight, int depth) {
    const Bitboard moves = LegalMoves(own, opp, highlight);
    if (!moves) {
        if (!LegalMoves(opp, own, highlight)) return 0;  // neither side can move: game over
        // The pass uses up a ply, so at depth 1 it is itself the one sequence.
        return depth == 1 ? 1 : Leaves(opp, own, highlight, depth - 1);
    }
    // The last ply is counted without playing its moves.
    if (depth == 1) return static_cast<std::uint64_t>(Count(moves));
    std::uint64_t total = 0;
    for (Bitboard m = moves; m; m &= m - 1) {
        const int square = LowestSquare(m);
        const Bitboard flips = Flips(own, opp, highlight, square);
        // Turned counters leave one side and join the other, together with the placed one.
        total += Leaves(opp & ~flips, own | Bit(square) | flips, highlight, depth - 1);
    }
    return total;
}

}  // namespace

std::uint64_t Perft(const Position& p, int side, int depth) {
    if (depth <= 0) return 1;
    const Bitboard own = side == 0 ? p.black : p.white;
    const Bitboard opp = side == 0 ? p.white : p.black;
    return Leaves(own, opp, p.highlight, depth);
}

}  // namespace discora::bits

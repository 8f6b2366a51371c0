#pragma once

#include <array>

#include "brain/bitboard.h"

// Legal moves and captures on bitboards, with exactly the line rule of the array board: the
// neighbour of the placed counter must hold an opposing counter, the line then runs on over
// opposing counters and highlighted squares, and it is closed by the mover's own counter.
// Highlighted squares inside a closed line stay as they are; only opposing counters turn.
namespace discora::bits {

namespace detail {

// Squares reached by `passable` chains that start next to `from` in one direction.
template <int dc, int dr>
inline Bitboard ChainFrom(Bitboard from, Bitboard first, Bitboard passable) {
    Bitboard chain = Shift<dc, dr>(from) & first;
    // A line between two squares holds at most six others.
    for (int step = 0; step < 5; ++step) chain |= Shift<dc, dr>(chain) & passable;
    return chain;
}

// Empty squares from which a line in direction (dc, dr) runs to an own counter. The walk goes
// backwards from the own counters: through opposing or highlighted squares, and the square just
// before the empty one must be an opposing counter.
template <int dc, int dr>
inline Bitboard MovesOneWay(Bitboard own, Bitboard opp, Bitboard passable, Bitboard empty) {
    const Bitboard chain = ChainFrom<-dc, -dr>(own, passable, passable);
    return Shift<-dc, -dr>(chain & opp) & empty;
}

struct Rays {
    // ray[d][square]: the squares from `square` outward in direction d, the square excluded.
    std::array<std::array<Bitboard, 64>, 8> ray{};
    // The first square of that ray, or nothing at the edge.
    std::array<std::array<Bitboard, 64>, 8> neighbour{};
};

constexpr Rays MakeRays() {
    Rays r;
    for (int d = 0; d < 8; ++d) {
        for (int square = 0; square < 64; ++square) {
            int col = ColumnOf(square) + kDirections[d].dc;
            int row = RowOf(square) + kDirections[d].dr;
            if (OnBoard(col, row)) r.neighbour[d][square] = BitAt(col, row);
            for (; OnBoard(col, row); col += kDirections[d].dc, row += kDirections[d].dr)
                r.ray[d][square] |= BitAt(col, row);
        }
    }
    return r;
}

inline constexpr Rays kRays = MakeRays();

// A direction runs towards higher bits when its bit step is positive.
constexpr bool RunsUp(int d) {
    return kDirections[d].dc * 8 + kDirections[d].dr > 0;
}

template <int d>
inline Bitboard FlipsOneWay(Bitboard own, Bitboard opp, Bitboard passable, int square) {
    if (!(kRays.neighbour[d][square] & opp)) return 0;
    const Bitboard ray = kRays.ray[d][square];
    const Bitboard stops = ray & ~passable;
    if (!stops) return 0;
    const int end = RunsUp(d) ? LowestSquare(stops) : HighestSquare(stops);
    if (!(own & Bit(end))) return 0;
    return ray & ~kRays.ray[d][end] & ~Bit(end) & opp;
}

}  // namespace detail

// Every empty square on which the side owning `own` may place a counter.
inline Bitboard LegalMoves(Bitboard own, Bitboard opp, Bitboard highlight) {
    using detail::MovesOneWay;
    const Bitboard passable = opp | highlight;
    const Bitboard empty = ~(own | opp | highlight);
    return MovesOneWay<+1, 0>(own, opp, passable, empty) |
           MovesOneWay<-1, 0>(own, opp, passable, empty) |
           MovesOneWay<0, +1>(own, opp, passable, empty) |
           MovesOneWay<0, -1>(own, opp, passable, empty) |
           MovesOneWay<+1, +1>(own, opp, passable, empty) |
           MovesOneWay<-1, -1>(own, opp, passable, empty) |
           MovesOneWay<+1, -1>(own, opp, passable, empty) |
           MovesOneWay<-1, +1>(own, opp, passable, empty);
}

// The opposing counters that turn when the side owning `own` plays the (legal) square.
inline Bitboard Flips(Bitboard own, Bitboard opp, Bitboard highlight, int square) {
    using detail::FlipsOneWay;
    const Bitboard passable = opp | highlight;
    return FlipsOneWay<0>(own, opp, passable, square) | FlipsOneWay<1>(own, opp, passable, square) |
           FlipsOneWay<2>(own, opp, passable, square) | FlipsOneWay<3>(own, opp, passable, square) |
           FlipsOneWay<4>(own, opp, passable, square) | FlipsOneWay<5>(own, opp, passable, square) |
           FlipsOneWay<6>(own, opp, passable, square) | FlipsOneWay<7>(own, opp, passable, square);
}

}  // namespace discora::bits

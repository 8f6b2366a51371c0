#include "brain/evaluation.h"

#include <algorithm>
#include <array>

#include "brain/moves.h"
#include "brain/stability.h"

namespace discora::bits {

namespace {

// Weights at the start of the game (60 empty squares) and at its end; in between they blend.
struct Weights {
    int mobility;
    int potentialMobility;
    int corner;
    int xSquare;
    int cSquare;
    int edge;
    int stable;
    int parity;
    int disc;
};

constexpr Weights kOpening{110, 45, 900, -450, -180, 20, 250, 0, -5};
constexpr Weights kEnding{60, 15, 500, -150, -60, 40, 120, 120, 90};

// A corner with the squares that lose value while it stays empty: the diagonal neighbour
// (X-square) and the two edge neighbours (C-squares).
struct CornerNeighbours {
    Bitboard corner;
    Bitboard x;
    Bitboard c;
};

constexpr std::array<CornerNeighbours, 4> kCornerNeighbours{{
    {BitAt(1, 1), BitAt(2, 2), BitAt(1, 2) | BitAt(2, 1)},
    {BitAt(1, 8), BitAt(2, 7), BitAt(1, 7) | BitAt(2, 8)},
    {BitAt(8, 1), BitAt(7, 2), BitAt(8, 2) | BitAt(7, 1)},
    {BitAt(8, 8), BitAt(7, 7), BitAt(8, 7) | BitAt(7, 8)},
}};

constexpr Bitboard kCSquares = BitAt(1, 2) | BitAt(2, 1) | BitAt(1, 7) | BitAt(2, 8) | BitAt(8, 2) |
                               BitAt(7, 1) | BitAt(8, 7) | BitAt(7, 8);
// The edge squares that are neither corners nor C-squares.
constexpr Bitboard kMiddleEdges = kOuterRing & ~kCorners & ~kCSquares;

// Every square next to a square of `b`.
Bitboard Neighbours(Bitboard b) {
    return Shift<1, 0>(b) | Shift<-1, 0>(b) | Shift<0, 1>(b) | Shift<0, -1>(b) | Shift<1, 1>(b) |
           Shift<-1, -1>(b) | Shift<1, -1>(b) | Shift<-1, 1>(b);
}

int Blend(int opening, int ending, int empties) {
    return (opening * empties + ending * (60 - empties)) / 60;
}

}  // namespace

int EvaluateByHand(Bitboard own, Bitboard opp, Bitboard highlight) {
    const Bitboard empty = ~(own | opp | highlight);
    const int empties = std::clamp(Count(empty), 0, 60);

    const int mobility =
        Count(LegalMoves(own, opp, highlight)) - Count(LegalMoves(opp, own, highlight));
    // Empty squares next to the other side's counters are where moves may come later.
    const int potential = Count(Neighbours(opp) & empty) - Count(Neighbours(own) & empty);
    const int corners = Count(own & kCorners) - Count(opp & kCorners);

    int xSquares = 0;
    int cSquares = 0;
    for (const CornerNeighbours& n : kCornerNeighbours) {
        if (!(empty & n.corner)) continue;
        xSquares += Count(own & n.x) - Count(opp & n.x);
        cSquares += Count(own & n.c) - Count(opp & n.c);
    }
    const int edges = Count(own & kMiddleEdges) - Count(opp & kMiddleEdges);
    const int stable = Count(StableDiscs(own, opp)) - Count(StableDiscs(opp, own));
    // With an odd number of empty squares the side to move expects to play the last one.
    const int parity = empties % 2 == 1 ? 1 : -1;
    const int discs = Count(own) - Count(opp);

    const auto w = [empties](int Weights::*field) {
        return Blend(kOpening.*field, kEnding.*field, empties);
    };
    const int score = w(&Weights::mobility) * mobility +
                      w(&Weights::potentialMobility) * potential + w(&Weights::corner) * corners +
                      w(&Weights::xSquare) * xSquares + w(&Weights::cSquare) * cSquares +
                      w(&Weights::edge) * edges + w(&Weights::stable) * stable +
                      w(&Weights::parity) * parity + w(&Weights::disc) * discs;
    return std::clamp(score, -kEvaluationBound, kEvaluationBound);
}

}  // namespace discora::bits

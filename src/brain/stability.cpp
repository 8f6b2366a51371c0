#include "brain/stability.h"

#include <array>

namespace discora::bits {

namespace {

// Every line of the board along one axis, as square sets.
template <int dc, int dr>
constexpr std::array<Bitboard, 64> LinesThroughEachSquare() {
    std::array<Bitboard, 64> lines{};
    for (int square = 0; square < 64; ++square) {
        Bitboard line = Bit(square);
        for (int sign : {-1, +1}) {
            int col = ColumnOf(square) + sign * dc;
            int row = RowOf(square) + sign * dr;
            for (; OnBoard(col, row); col += sign * dc, row += sign * dr) line |= BitAt(col, row);
        }
        lines[square] = line;
    }
    return lines;
}

// The squares of `filled` whose whole line along the axis is filled.
Bitboard FullAlong(Bitboard filled, const std::array<Bitboard, 64>& lines) {
    Bitboard full = 0;
    Bitboard unknown = filled;
    while (unknown) {
        const Bitboard line = lines[LowestSquare(unknown)];
        if ((filled & line) == line) full |= line;
        unknown &= ~line;
    }
    return full;
}

constexpr auto kAcross = LinesThroughEachSquare<1, 0>();
constexpr auto kDown = LinesThroughEachSquare<0, 1>();
constexpr auto kFalling = LinesThroughEachSquare<1, 1>();
constexpr auto kRising = LinesThroughEachSquare<1, -1>();

}  // namespace

Bitboard StableDiscs(Bitboard own, Bitboard opp) {
    if (!(own & kCorners)) {
        // Without a corner a counter is stable only on four full lines, which needs a nearly
        // full board; checked below all the same when the board is that full.
        if (Count(own | opp) < 40) return 0;
    }
    const Bitboard filled = own | opp;
    const Bitboard fullAcross = FullAlong(filled, kAcross) | kColumn1 | kColumn8;
    const Bitboard fullDown = FullAlong(filled, kDown) | kRow1 | kRow8;
    const Bitboard fullFalling = FullAlong(filled, kFalling) | kOuterRing;
    const Bitboard fullRising = FullAlong(filled, kRising) | kOuterRing;

    Bitboard stable = 0;
    for (;;) {
        const Bitboard across = fullAcross | Shift<1, 0>(stable) | Shift<-1, 0>(stable);
        const Bitboard down = fullDown | Shift<0, 1>(stable) | Shift<0, -1>(stable);
        const Bitboard falling = fullFalling | Shift<1, 1>(stable) | Shift<-1, -1>(stable);
        const Bitboard rising = fullRising | Shift<1, -1>(stable) | Shift<-1, 1>(stable);
        const Bitboard next = own & across & down & falling & rising;
        if (next == stable) return stable;
        stable = next;
    }
}

}  // namespace discora::bits

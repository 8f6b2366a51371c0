#pragma once

#include "brain/bitboard.h"

namespace discora::bits {

// The count of one side as the silent count leaves it. At levels 2 and 3 a counter on the outer
// ring weighs 3 and a corner 5; at level 3 every empty square of an edge line adds 2 more for
// each corner of that line the side owns. `empty` holds the plain empty squares only:
// highlighted squares count for no one. Any other level counts counters alone.
inline int WeightedCount(Bitboard side, Bitboard empty, int level) {
    int count = Count(side);
    if (level != 2 && level != 3) return count;
    count += 2 * Count(side & kOuterRing) + 2 * Count(side & kCorners);
    if (level == 3) {
        // An owned corner is not empty, so the two lines through it share no empty square.
        if (side & BitAt(1, 1)) count += 2 * Count(empty & (kColumn1 | kRow1));
        if (side & BitAt(1, 8)) count += 2 * Count(empty & (kColumn1 | kRow8));
        if (side & BitAt(8, 1)) count += 2 * Count(empty & (kColumn8 | kRow1));
        if (side & BitAt(8, 8)) count += 2 * Count(empty & (kColumn8 | kRow8));
    }
    return count;
}

}  // namespace discora::bits

/*
 * Looks two plies ahead on bitboards: the board becomes one set of squares for each side, each
 * legal move is played on a copy, and each reply is played from the result. Play returns new sets,
 * so the position before the move serves for every candidate. Candidates come from the lowest
 * square up, and the tie rule makes the choice depend on that order.
 */
#include "brain/search.h"

#include "brain/bitboard.h"
#include "brain/moves.h"
#include "brain/weighted_count.h"

namespace discora {

namespace {

using bits::Bitboard;

constexpr int kNoReply = -64;

// Off the outer ring: a tie with such a square raises the bar for later candidates.
bool IsInner(int square) {
    const int col = bits::ColumnOf(square);
    const int row = bits::RowOf(square);
    return col >= 2 && col <= 7 && row >= 2 && row <= 7;
}

// A position seen from one side: its counters and the other side's.
struct Sides {
    Bitboard own;
    Bitboard opp;
};

Sides Play(Sides s, Bitboard highlight, int square) {
    const Bitboard flips = bits::Flips(s.own, s.opp, highlight, square);
    return {s.own | bits::Bit(square) | flips, s.opp & ~flips};
}

}  // namespace

std::optional<ChosenSquare> FindBestMove(const BoardArray& board, int side, int level) {
    const bits::Position start = bits::PositionOf(board);
    const bool blackMoves = side == 0;
    const Bitboard highlight = start.highlight;
    const Sides before{blackMoves ? start.black : start.white,
                       blackMoves ? start.white : start.black};

    const int countBefore = bits::WeightedCount(before.own, start.Empty(), level);
    int bestScore = -64;
    std::optional<ChosenSquare> best;

    for (Bitboard moves = bits::LegalMoves(before.own, before.opp, highlight); moves;
         moves &= moves - 1) {
        const int square = bits::LowestSquare(moves);
        const Sides after = Play(before, highlight, square);
        const Bitboard emptyAfter = ~(after.own | after.opp | highlight);
        const int gain = bits::WeightedCount(after.own, emptyAfter, level) - countBefore;
        const int oppCountAfter = bits::WeightedCount(after.opp, emptyAfter, level);

        // Stays at -64 when the other side has no reply, so the subtraction below adds 64: a gain
        // of 3 then scores 67.
        int largestReplyGain = kNoReply;
        const Bitboard replies = bits::LegalMoves(after.opp, after.own, highlight);
        for (Bitboard r = replies; r; r &= r - 1) {
            const int reply = bits::LowestSquare(r);
            const Sides answered = Play({after.opp, after.own}, highlight, reply);
            // A reply fills just one empty square; the counters it turns only change sides.
            const Bitboard emptyNow = emptyAfter & ~bits::Bit(reply);
            const int replyGain =
                bits::WeightedCount(answered.own, emptyNow, level) - oppCountAfter;
            if (replyGain > largestReplyGain) largestReplyGain = replyGain;
        }

        const int score = gain - largestReplyGain;
        // The tied square itself is not taken, it only lifts the bar: with 3 to beat, an inner
        // square scoring 3 makes it 4, and a later square then needs 5.
        if (score == bestScore && IsInner(square)) ++bestScore;
        if (score > bestScore) {
            best = ChosenSquare{bits::ColumnOf(square), bits::RowOf(square)};
            bestScore = score;
        }
    }
    return best;
}

}  // namespace discora

#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>

#include "brain/bitboard.h"
#include "brain/moves.h"

namespace discora::bits {

// A position seen from the side to move.
struct Sides {
    Bitboard own;
    Bitboard opp;
};

// What one call of the engine shares between its searches: the highlighted squares (fixed for
// the whole search), the node count, and when to stop.
class SearchRun {
  public:
    using Clock = std::chrono::steady_clock;

    SearchRun(Bitboard highlight, const std::atomic<bool>& cancel, Clock::time_point deadline)
        : highlight_(highlight), cancel_(cancel), deadline_(deadline) {}

    Bitboard Highlight() const { return highlight_; }
    Bitboard MovesOf(Sides s) const { return LegalMoves(s.own, s.opp, highlight_); }

    // The position after the side to move plays `square`, seen from the other side.
    Sides Play(Sides s, int square) const {
        const Bitboard flips = Flips(s.own, s.opp, highlight_, square);
        return {s.opp & ~flips, s.own | flips | Bit(square)};
    }

    // Counts a node; true once the search has to stop. Looks at the clock and the cancel flag
    // only every few thousand nodes.
    bool Tick() {
        if ((++nodes_ & 4095) == 0 && !stopped_) {
            if (cancel_.load(std::memory_order_relaxed) || Clock::now() >= deadline_)
                stopped_ = true;
        }
        return stopped_;
    }
    bool Stopped() const { return stopped_; }
    bool Cancelled() const { return cancel_.load(std::memory_order_relaxed); }
    void SetDeadline(Clock::time_point deadline) {
        deadline_ = deadline;
        stopped_ = false;
    }
    Clock::time_point Deadline() const { return deadline_; }
    std::uint64_t Nodes() const { return nodes_; }

  private:
    Bitboard highlight_;
    const std::atomic<bool>& cancel_;
    Clock::time_point deadline_;
    std::uint64_t nodes_ = 0;
    bool stopped_ = false;
};

// The final difference in counters for the side to move when neither side can move any more:
// the empty squares go to the winner.
inline int FinalScore(Sides s) {
    const int own = Count(s.own);
    const int opp = Count(s.opp);
    const int empties = 64 - own - opp;
    if (own > opp) return own - opp + empties;
    if (own < opp) return own - opp - empties;
    return 0;
}

}  // namespace discora::bits

#pragma once

#include <time.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <limits>

#include "brain/bitboard.h"
#include "brain/moves.h"

namespace discora::bits {

// A position seen from the side to move.
struct Sides {
    Bitboard own;
    Bitboard opp;
};

// Milliseconds since the clock was made: on the wall, or of the calling thread's processor time.
class ThinkingClock {
  public:
    explicit ThinkingClock(bool processorTime) : processorTime_(processorTime), start_(Now()) {}
    double ElapsedMs() const { return Now() - start_; }

  private:
    double Now() const {
        if (processorTime_) {
            timespec t{};
            clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
            return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
        }
        const auto since = std::chrono::steady_clock::now().time_since_epoch();
        return std::chrono::duration<double, std::milli>(since).count();
    }
    bool processorTime_;
    double start_;
};

// What one call of the engine shares between its searches: the highlighted squares (fixed for
// the whole search), the node count, and when to stop.
class SearchRun {
  public:
    static constexpr double kNoLimit = std::numeric_limits<double>::infinity();

    SearchRun(Bitboard highlight, const std::atomic<bool>& cancel, const ThinkingClock& clock,
              double stopAtMs)
        : highlight_(highlight), cancel_(cancel), clock_(clock), stopAtMs_(stopAtMs) {}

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
            if (cancel_.load(std::memory_order_relaxed) || clock_.ElapsedMs() >= stopAtMs_)
                stopped_ = true;
        }
        return stopped_;
    }
    bool Stopped() const { return stopped_; }
    bool Cancelled() const { return cancel_.load(std::memory_order_relaxed); }
    // Milliseconds after the start of the call at which the search stops.
    void SetStop(double stopAtMs) {
        stopAtMs_ = stopAtMs;
        stopped_ = false;
    }
    std::uint64_t Nodes() const { return nodes_; }

  private:
    Bitboard highlight_;
    const std::atomic<bool>& cancel_;
    const ThinkingClock& clock_;
    double stopAtMs_;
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

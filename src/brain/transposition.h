#pragma once

#include <cstdint>
#include <vector>

#include "brain/search_run.h"

namespace discora::bits {

enum class Bound : std::uint8_t { Lower, Upper, Exact };

struct TableEntry {
    Bitboard own = 0;
    Bitboard opp = 0;
    std::int16_t score = 0;
    std::int8_t depth = -1;
    Bound bound = Bound::Exact;
    std::int8_t move = -1;
};

// Positions already searched, found again by the whole position; one entry a slot, the deeper
// search or the newer one wins the slot. Each engine call has its own.
class TranspositionTable {
  public:
    explicit TranspositionTable(int log2Size) : entries_(std::size_t{1} << log2Size) {}

    const TableEntry* Find(Sides s) const {
        const TableEntry& e = entries_[Slot(s)];
        return (e.depth >= 0 && e.own == s.own && e.opp == s.opp) ? &e : nullptr;
    }

    void Store(Sides s, int depth, int score, Bound bound, int move) {
        TableEntry& e = entries_[Slot(s)];
        if (e.depth > depth && !(e.own == s.own && e.opp == s.opp) && bound != Bound::Exact) return;
        e = {s.own,
             s.opp,
             static_cast<std::int16_t>(score),
             static_cast<std::int8_t>(depth),
             bound,
             static_cast<std::int8_t>(move)};
    }

  private:
    std::size_t Slot(Sides s) const {
        std::uint64_t h =
            s.own * 0x9E3779B97F4A7C15ULL ^ (s.opp + 0x632BE59BD9B4E019ULL) * 0xC2B2AE3D27D4EB4FULL;
        h ^= h >> 29;
        return static_cast<std::size_t>(h & (entries_.size() - 1));
    }

    std::vector<TableEntry> entries_;
};

}  // namespace discora::bits

#pragma once

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <new>

#include "brain/search_run.h"

namespace discora::bits {

enum class Bound : std::uint8_t { Lower, Upper, Exact };

// A slot of all zero bits is empty: no position has no counters.
struct TableEntry {
    Bitboard own;
    Bitboard opp;
    std::int16_t score;
    std::int8_t depth;
    Bound bound;
    std::int8_t move;
};

// Positions already searched, found again by the whole position; one entry a slot, the deeper
// search or the newer one wins the slot. Each engine call has its own. The memory comes zeroed
// from the system page by page as the search first touches it, so a short search on a big
// table pays only for what it uses.
class TranspositionTable {
  public:
    explicit TranspositionTable(int log2Size)
        : size_(std::size_t{1} << log2Size),
          entries_(static_cast<TableEntry*>(std::calloc(size_, sizeof(TableEntry)))) {
        if (!entries_) throw std::bad_alloc();
    }

    const TableEntry* Find(Sides s) const {
        const TableEntry& e = entries_[Slot(s)];
        return (e.own == s.own && e.opp == s.opp) ? &e : nullptr;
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
        return static_cast<std::size_t>(h & (size_ - 1));
    }

    struct Free {
        void operator()(TableEntry* p) const { std::free(p); }
    };
    std::size_t size_;
    std::unique_ptr<TableEntry[], Free> entries_;
};

}  // namespace discora::bits

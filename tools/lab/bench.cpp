/*
 * Times the move search at levels 1 to 4 over one fixed set of positions, then times the leaf
 * counter from the start position. The positions come from random games with a constant seed, so
 * repeated runs measure the same work. For each level the inputs are converted before any clock
 * starts, searched once with the times thrown away, and searched again for the figures printed.
 */
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ostream>
#include <random>
#include <vector>

#include "brain/moves.h"
#include "brain/perft.h"
#include "brain/search.h"
#include "commands.h"
#include "core/game_state.h"

namespace discora::lab {

namespace {

constexpr std::size_t kPositions = 2000;
constexpr std::uint64_t kSeed = 20240611;
constexpr int kPerftDepth = 10;

using Clock = std::chrono::steady_clock;

// Every position with a move to make, along random games from the start until there are enough.
std::vector<SidedPosition> RandomPositions() {
    // One generator runs on through all the games, so they differ from each other. Its sequence is
    // fixed by the C++ standard, and taking the remainder directly keeps the choices the same on
    // every standard library.
    std::mt19937_64 random(kSeed);
    std::vector<SidedPosition> out;
    while (out.size() < kPositions) {
        SidedPosition s = StartPosition();
        // Set while the last turn was a pass; a second pass in a row ends the game and a new one
        // starts.
        bool passed = false;
        while (out.size() < kPositions) {
            // These references are bound anew each turn, so changes to them go straight into the
            // board of `s` for whichever side is to move.
            bits::Bitboard& own = s.side == 0 ? s.board.black : s.board.white;
            bits::Bitboard& opp = s.side == 0 ? s.board.white : s.board.black;
            bits::Bitboard moves = bits::LegalMoves(own, opp, s.board.highlight);
            if (!moves) {
                if (passed) break;
                passed = true;
                s.side = 1 - s.side;
                continue;
            }
            passed = false;
            out.push_back(s);
            for (auto skip = random() % bits::Count(moves); skip > 0; --skip) moves &= moves - 1;
            const int square = bits::LowestSquare(moves);
            // The flips must be worked out before either side's counters change.
            const bits::Bitboard flips = bits::Flips(own, opp, s.board.highlight, square);
            own |= bits::Bit(square) | flips;
            opp &= ~flips;
            s.side = 1 - s.side;
        }
    }
    return out;
}

// One search's input.
struct SearchInput {
    BoardArray board;
    int side;
    int level;
};

SearchInput SearchState(const SidedPosition& s, int level) {
    return {bits::BoardOf(s.board), s.side, level};
}

// Microseconds of one search per position, sorted.
std::vector<double> TimeSearches(const std::vector<SearchInput>& states) {
    std::vector<double> micros;
    micros.reserve(states.size());
    for (const SearchInput& s : states) {
        const auto begin = Clock::now();
        // The volatile store keeps the compiler from dropping the search because its result is
        // unused.
        [[maybe_unused]] volatile bool found = FindBestMove(s.board, s.side, s.level).has_value();
        const std::chrono::duration<double, std::micro> took = Clock::now() - begin;
        micros.push_back(took.count());
    }
    std::sort(micros.begin(), micros.end());
    return micros;
}

// Takes the nearest lower rank without interpolating: for 2000 values the 90th percentile is index
// 1999 * 90 / 100 = 1799. The list must be sorted and not empty.
double Percentile(const std::vector<double>& sorted, int percent) {
    return sorted[(sorted.size() - 1) * percent / 100];
}

}  // namespace

void PrintBench(std::ostream& out) {
    const std::vector<SidedPosition> positions = RandomPositions();
    out << "FindBestMove, one call per position over " << positions.size()
        << " positions from seeded random games, microseconds:\n";
    char line[160];
    for (int level = 1; level <= 4; ++level) {
        std::vector<SearchInput> states;
        states.reserve(positions.size());
        for (const SidedPosition& s : positions) states.push_back(SearchState(s, level));
        TimeSearches(states);  // warm-up
        const std::vector<double> t = TimeSearches(states);
        std::snprintf(line, sizeof line,
                      "  level %d: median %6.2f  p10 %6.2f  p90 %6.2f  min %6.2f  max %7.2f\n",
                      level, Percentile(t, 50), Percentile(t, 10), Percentile(t, 90), t.front(),
                      t.back());
        out << line;
    }

    const auto begin = Clock::now();
    const std::uint64_t leaves = bits::Perft(StartPosition().board, 0, kPerftDepth);
    const std::chrono::duration<double> took = Clock::now() - begin;
    // The cast matches %llu, as the type behind std::uint64_t differs between platforms.
    std::snprintf(line, sizeof line,
                  "perft %d from the start: %llu leaves in %.3f s, %.1f M leaves/s\n", kPerftDepth,
                  static_cast<unsigned long long>(leaves), took.count(),
                  leaves / took.count() / 1e6);
    out << line;
}

}  // namespace discora::lab

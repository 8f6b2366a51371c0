#include "commands.h"

#include <algorithm>
#include <chrono>
#include <iomanip>
#include <ostream>
#include <sstream>

#include "brain/moves.h"
#include "brain/perft.h"
#include "brain/search.h"
#include "core/game_state.h"
#include "usage_error.h"

namespace discora::lab {

namespace {

// A few minutes of counting on a slow machine (`bench` shows some 80 M leaves a second there).
constexpr double kLeafBudget = 2e10;
// The shallow counts that measure the growth stop once they reach this many leaves.
constexpr std::uint64_t kProbeLeaves = 1'000'000;

struct PerftPlan {
    int countedDepth = 0;  // the deepest count made while planning
    std::uint64_t counted = 1;
    double estimatedLeaves = 0;  // at the requested depth
    int deepestAllowed = 0;
};

// Counts shallow depths until the tree is big enough to show how fast it grows, and from that
// growth estimates the leaves of the requested depth and the deepest count that fits the budget.
PerftPlan PlanPerft(const SidedPosition& from, int depth) {
    PerftPlan plan;
    std::uint64_t previous = 1;
    while (plan.countedDepth < depth && plan.counted < kProbeLeaves) {
        previous = plan.counted;
        plan.counted = bits::Perft(from.board, from.side, ++plan.countedDepth);
        if (plan.counted == 0) break;  // every line has ended: deeper counts are 0 too
    }
    if (plan.counted == 0 || plan.countedDepth == depth) {
        plan.estimatedLeaves = static_cast<double>(plan.counted);
        plan.deepestAllowed = depth;
        return plan;
    }
    const double growth =
        std::max(1.0, static_cast<double>(plan.counted) / static_cast<double>(previous));
    plan.estimatedLeaves = static_cast<double>(plan.counted);
    plan.deepestAllowed = plan.countedDepth;
    for (int d = plan.countedDepth + 1; d <= depth; ++d) {
        plan.estimatedLeaves *= growth;
        if (plan.estimatedLeaves <= kLeafBudget) plan.deepestAllowed = d;
    }
    return plan;
}

std::string SquareText(int col, int row) {
    return std::to_string(col) + "," + std::to_string(row);
}

}  // namespace

void PrintPerft(const SidedPosition& from, int depth, std::ostream& out, std::ostream& log) {
    const auto begin = std::chrono::steady_clock::now();
    const PerftPlan plan = PlanPerft(from, depth);
    if (plan.deepestAllowed < depth) {
        std::ostringstream message;
        message << "DEPTH " << depth << " would count about " << std::setprecision(2)
                << plan.estimatedLeaves
                << " move sequences from this position, far more than a few minutes' work; the "
                   "deepest count allowed here is DEPTH "
                << plan.deepestAllowed;
        throw UsageError(message.str());
    }
    const std::uint64_t leaves =
        plan.countedDepth == depth ? plan.counted : bits::Perft(from.board, from.side, depth);
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - begin;
    out << leaves << '\n';
    log << "perft " << depth << ": " << leaves << " leaves in " << took.count() << " s";
    if (took.count() > 0) log << ", " << leaves / took.count() / 1e6 << " M leaves/s";
    log << '\n';
}

void PrintMoves(const SidedPosition& from, std::ostream& out) {
    const bits::Position& p = from.board;
    const bool black = from.side == 0;
    const bits::Bitboard own = black ? p.black : p.white;
    const bits::Bitboard opp = black ? p.white : p.black;
    const bits::Bitboard moves = bits::LegalMoves(own, opp, p.highlight);
    if (!moves) {
        out << (bits::LegalMoves(opp, own, p.highlight) ? "pass" : "end") << '\n';
        return;
    }
    for (bits::Bitboard m = moves; m; m &= m - 1) {
        const int square = bits::LowestSquare(m);
        const bits::Bitboard flips = bits::Flips(own, opp, p.highlight, square);
        bits::Position after = p;
        const bits::Bitboard ownAfter = own | bits::Bit(square) | flips;
        const bits::Bitboard oppAfter = opp & ~flips;
        after.black = black ? ownAfter : oppAfter;
        after.white = black ? oppAfter : ownAfter;
        out << SquareText(bits::ColumnOf(square), bits::RowOf(square)) << ' ' << BoardText(after)
            << '\n';
    }
}

void PrintBest(const SidedPosition& from, int level, std::ostream& out) {
    const auto chosen = FindBestMove(bits::BoardOf(from.board), from.side, level);
    if (!chosen) {
        out << "none\n";
    } else {
        out << SquareText(chosen->col, chosen->row) << '\n';
    }
}

}  // namespace discora::lab

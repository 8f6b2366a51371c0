#include "brain/engine.h"

#include <algorithm>

#include "brain/endgame.h"
#include "brain/midgame.h"
#include "brain/move_order.h"
#include "brain/probcut.h"

namespace discora {

namespace {

using namespace bits;

// The share of the time the depth search gets before the exact solver takes over.
constexpr double kShareBeforeSolving = 0.1;
// The share before the solver only tells whether the game is won; that solve takes longer.
constexpr double kShareBeforeWinLoss = 0.25;
// Without a time limit the depth search before solving only orders the first moves.
constexpr int kDepthBeforeSolving = 4;

// Tables sized to the work: clearing a large one costs more than a short search.
int TableSizeLog2(const EngineLimits& limits) {
    if (limits.time_ms > 0) return limits.time_ms >= 500 ? 20 : 17;
    return limits.max_depth > 0 && limits.max_depth <= 6 ? 12 : 20;
}
int SolverTableSizeLog2(int empties) {
    return empties <= 14 ? 12 : 20;
}

struct RootResult {
    int square = -1;
    int score = 0;
};

// One iteration at the root: every move searched `depth` plies deep, `firstTry` first. What was
// found before the run stopped is kept: the first move searched is the last iteration's best, so
// any move found better than it is better.
RootResult SearchRoot(SearchRun& run, MidgameSearch& search, Sides s, int depth, int firstTry) {
    const MoveList list(run, s, run.MovesOf(s), [&](int square, Sides after) {
        int key = kSquareWorth[square] - 16 * Count(run.MovesOf(after));
        if (square == firstTry) key += 1 << 20;
        return key;
    });
    RootResult best{-1, -kScoreBound - 1};
    for (const OrderedMove& m : list) {
        int score;
        if (best.square < 0) {
            score = -search.Search(m.after, depth - 1, -kScoreBound - 1, kScoreBound + 1);
        } else {
            score = -search.Search(m.after, depth - 1, -best.score - 1, -best.score);
            if (!run.Stopped() && score > best.score)
                score = -search.Search(m.after, depth - 1, -kScoreBound - 1, -best.score);
        }
        if (run.Stopped()) break;
        if (score > best.score) best = {m.square, score};
    }
    return best;
}

EngineChoice ChoiceAt(int square, int score, int depth, bool exact, const SearchRun& run) {
    return {ColumnOf(square), RowOf(square), score, depth, exact, run.Nodes()};
}

}  // namespace

EngineLimits LimitsForAdvanced() {
    return {.time_ms = 100,
            .max_depth = 0,
            .solve_endgame = true,
            .endgame_empties = 14,
            .selective = true};
}

EngineLimits LimitsForMaster() {
    // Whether a game is won is known within the second from 22 empty squares on this kind of
    // machine; the exact score from about 20, and when that solve overruns the second, the move
    // that wins still stands. Before that it deepens for the whole second: an iteration cut
    // short by the clock still plays the better move it found. Its selective search cuts with
    // a narrower margin than Advanced's: a cut that misjudges a subtree costs less in a search
    // that much deeper, and the depth gained is worth more.
    return {.time_ms = 1000,
            .max_depth = 0,
            .solve_endgame = true,
            .endgame_empties = 20,
            .win_loss_empties = 22,
            .selective = true,
            .selective_margin = 1.0,
            .new_iteration_share = 1.0};
}

std::optional<EngineChoice> EngineBestMove(const BoardArray& board, int side,
                                           const EngineLimits& limits,
                                           const std::atomic<bool>& cancel) {
    const ThinkingClock clock(limits.processor_time);
    const double stopAtMs = limits.time_ms > 0 ? limits.time_ms : SearchRun::kNoLimit;
    const Position p = PositionOf(board);
    const Sides s = side == 0 ? Sides{p.black, p.white} : Sides{p.white, p.black};
    const Bitboard moves = LegalMoves(s.own, s.opp, p.highlight);
    if (!moves || cancel.load()) return std::nullopt;

    const int empties = Count(~(s.own | s.opp | p.highlight));
    const bool solve = limits.solve_endgame && empties <= limits.endgame_empties;
    const bool solving = solve || (limits.solve_endgame && empties <= limits.win_loss_empties);
    const auto elapsedShare = [&] {
        return limits.time_ms > 0 ? clock.ElapsedMs() / limits.time_ms : 0.0;
    };

    SearchRun run(p.highlight, cancel, clock, stopAtMs);
    const double depthShare = solve ? kShareBeforeSolving : kShareBeforeWinLoss;
    if (solving && limits.time_ms > 0) run.SetStop(limits.time_ms * depthShare);
    TranspositionTable table(TableSizeLog2(limits));
    MidgameSearch search(run, table);
    if (limits.selective) search.CutByShallowSearch(ShippedProbCutFits(), limits.selective_margin);

    // Every line ends within `empties` moves; one ply more sees each ending as an ending.
    int maxDepth = limits.max_depth > 0 ? std::min(limits.max_depth, empties + 1) : empties + 1;
    if (solving && limits.time_ms <= 0) maxDepth = std::min(maxDepth, kDepthBeforeSolving);
    EngineChoice choice = ChoiceAt(LowestSquare(moves), 0, 0, false, run);
    int bestSquare = -1;
    for (int depth = 1; depth <= maxDepth; ++depth) {
        const RootResult r = SearchRoot(run, search, s, depth, bestSquare);
        if (r.square >= 0) {
            bestSquare = r.square;
            choice = ChoiceAt(r.square, r.score, run.Stopped() ? depth - 1 : depth, false, run);
        }
        if (run.Stopped()) break;
        const double share = elapsedShare();
        if (solving ? share > depthShare / 2 : share > limits.new_iteration_share) break;
    }
    if (cancel.load()) return std::nullopt;

    if (solving) {
        run.SetStop(stopAtMs);
        TranspositionTable endTable(SolverTableSizeLog2(empties));
        EndgameSolver solver(run, endTable);
        // Whether the game is won comes first: it is far quicker to learn than the exact score,
        // and its move stands when the exact solve does not finish in time. The depth search's
        // move is tried first and stays unless another does better: when every move loses, it
        // is still the move most likely to tempt the other side into a mistake.
        // The depth search's score, in hundredths of a counter, is the first guess.
        int guess = std::clamp(choice.score / 100, -64, 64);
        if (empties <= limits.win_loss_empties) {
            if (const auto outcome = solver.SolveRootWinLoss(s, bestSquare);
                outcome && outcome->square >= 0) {
                if (outcome->square != bestSquare && outcome->score >= 0)
                    choice = ChoiceAt(outcome->square, choice.score, choice.depth, false, run);
                bestSquare = outcome->square;
                guess = outcome->score > 0   ? std::max(guess, 1)
                        : outcome->score < 0 ? std::min(guess, -1)
                                             : 0;
            }
        }
        if (solve && !run.Stopped()) {
            if (const auto solution = solver.SolveRoot(s, bestSquare, guess);
                solution && solution->square >= 0)
                choice = ChoiceAt(solution->square, solution->score, empties, true, run);
        }
    }
    if (cancel.load()) return std::nullopt;
    choice.nodes = run.Nodes();
    return choice;
}

}  // namespace discora

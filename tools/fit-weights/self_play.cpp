/*
 * Plays games of the program against itself and labels each position with the result its side to
 * move got in the end. A game opens with random moves, goes on with shallow searches mixed with a
 * few random moves, and is solved near the end. Worker threads draw game numbers from a shared
 * counter, and each game fills its own list. The lists are joined in game order, so thread timing
 * does not change the outcome.
 */
#include "self_play.h"

#include <atomic>
#include <random>
#include <thread>

#include "brain/endgame.h"
#include "brain/evaluation.h"
#include "brain/midgame.h"
#include "files/transcript.h"

namespace discora::fit {

namespace {

using namespace bits;

// Searches take the evaluation as a function with no argument for a table, so the table reaches it
// through this global. PlayGames sets it before any thread starts and the workers only read it;
// two runs with different tables must not overlap.
const std::int16_t* gTable = nullptr;

int EvaluateWithGivenTable(Bitboard own, Bitboard opp, Bitboard highlight) {
    return EvaluateWithTable(gTable, own, opp, highlight);
}

// Needs at least one move, since the count is the divisor. Each step clears the lowest set bit:
// with squares 3, 10 and 20 and a pick of 2, squares 3 and 10 go and 20 is returned.
int RandomMove(Bitboard moves, std::mt19937_64& random) {
    int pick = static_cast<int>(random() % Count(moves));
    for (; pick > 0; --pick) moves &= moves - 1;
    return LowestSquare(moves);
}

// The best move by a plain alpha-beta search `depth` plies deep.
int SearchedMove(Sides s, int depth, MidgameSearch::Evaluation evaluation) {
    const std::atomic<bool> never{false};
    const ThinkingClock clock(false);
    SearchRun run(0, never, clock, SearchRun::kNoLimit);
    TranspositionTable table(14);
    MidgameSearch search(run, table, evaluation);
    int best = -kScoreBound - 1;
    int bestSquare = -1;
    for (Bitboard moves = run.MovesOf(s); moves; moves &= moves - 1) {
        const int square = LowestSquare(moves);
        // The reply is scored from the opponent's view, hence the minus sign and the upper bound
        // of -best. Once a move has scored 5, a later one must beat 5 to replace it, so the lowest
        // square wins a tie.
        const int score = -search.Search(run.Play(s, square), depth - 1, -kScoreBound - 1, -best);
        if (score > best) {
            best = score;
            bestSquare = square;
        }
    }
    return bestSquare;
}

// A best move under perfect play.
int SolvedMove(Sides s) {
    const std::atomic<bool> never{false};
    const ThinkingClock clock(false);
    SearchRun run(0, never, clock, SearchRun::kNoLimit);
    TranspositionTable table(16);
    EndgameSolver solver(run, table);
    // The result is used without a check, so the side to move must have a move; PlayGame makes
    // sure of that first.
    return solver.SolveRoot(s, -1, 0)->square;
}

void PlayGame(const SelfPlaySettings& settings, std::uint32_t game, std::vector<Sample>& out) {
    // A seed sequence keeps 32 bits of each value, so the 64-bit seed goes in as two halves.
    std::seed_seq seq{static_cast<std::uint32_t>(settings.seed),
                      static_cast<std::uint32_t>(settings.seed >> 32), game};
    std::mt19937_64 random(seq);
    const int randomPlies =
        settings.randomPliesMin +
        static_cast<int>(random() % (settings.randomPliesMax - settings.randomPliesMin + 1));
    const MidgameSearch::Evaluation evaluation =
        settings.table ? &EvaluateWithGivenTable : &EvaluateByHand;

    const bits::Position start = bits::PositionOf(StandardOpening().board);
    Sides s{start.black, start.white};
    bool blackToMove = true;
    struct Seen {
        Sides s;
        bool black;
    };
    std::vector<Seen> seen;
    for (int ply = 0;; ++ply) {
        const Bitboard moves = LegalMoves(s.own, s.opp, 0);
        if (!moves) {
            // When only this side is stuck, it passes: the sides swap, no position is recorded,
            // and the pass still counts as a ply.
            if (!LegalMoves(s.opp, s.own, 0)) break;
            s = {s.opp, s.own};
            blackToMove = !blackToMove;
            continue;
        }
        seen.push_back({s, blackToMove});
        const int empties = Count(~(s.own | s.opp));
        int square;
        // This test comes first so that no random move can spoil the exact results from here on.
        if (empties <= settings.solveEmpties) {
            square = SolvedMove(s);
        } else if (ply < randomPlies ||
                   static_cast<int>(random() % 1000) < settings.randomPerMille) {
            square = RandomMove(moves, random);
        } else {
            square = SearchedMove(s, settings.depth, evaluation);
        }
        const Bitboard flips = Flips(s.own, s.opp, 0, square);
        // The sides swap with the move, so `own` is again the side to move.
        s = {s.opp & ~flips, s.own | flips | Bit(square)};
        blackToMove = !blackToMove;
    }
    // The score is seen from the side to move at the end. If that is white and it scores 10,
    // black's result is -10, and positions with white to move get 10.
    const int blackResult = FinalScore(s) * (blackToMove ? 1 : -1);
    for (const Seen& p : seen)
        out.push_back({p.s.own, p.s.opp,
                       static_cast<std::int8_t>(p.black ? blackResult : -blackResult), game});
}

}  // namespace

std::vector<Sample> PlayGames(const SelfPlaySettings& settings) {
    gTable = settings.table;
    // Sized before the threads start, so no list moves while a worker writes to it.
    std::vector<std::vector<Sample>> byGame(settings.games);
    std::atomic<int> next{0};
    const auto work = [&] {
        for (int g; (g = next.fetch_add(1)) < settings.games;)
            PlayGame(settings, static_cast<std::uint32_t>(g), byGame[g]);
    };
    std::vector<std::thread> threads;
    // Counts from 1 because the calling thread works too: a setting of 4 starts three threads.
    for (int t = 1; t < settings.threads; ++t) threads.emplace_back(work);
    work();
    for (std::thread& t : threads) t.join();
    std::vector<Sample> samples;
    for (const auto& game : byGame) samples.insert(samples.end(), game.begin(), game.end());
    return samples;
}

}  // namespace discora::fit

/*
 * Runs the engine on one position, writing the answer to one stream and the search figures to
 * another, so that scripts can read the answer alone. PrintEngineBest searches within the limits
 * of a level. PrintSolve asks for an endgame solution instead, and if the side to move has no move
 * it asks again for the other side before it calls the game over.
 */
#include "engine_commands.h"

#include <atomic>
#include <chrono>
#include <ostream>
#include <string>

#include "brain/engine.h"
#include "brain/search_run.h"
#include "usage_error.h"

namespace discora::lab {

namespace {

using Clock = std::chrono::steady_clock;

bits::Sides SidesOf(const SidedPosition& from, int side) {
    const bits::Position& p = from.board;
    return side == 0 ? bits::Sides{p.black, p.white} : bits::Sides{p.white, p.black};
}

void LogChoice(const EngineChoice& c, Clock::time_point begin, std::ostream& log) {
    const std::chrono::duration<double> took = Clock::now() - begin;
    log << (c.exact ? "exact " : "score ") << c.score << ", depth " << c.depth << ", " << c.nodes
        << " nodes in " << took.count() << " s";
    if (took.count() > 0) log << ", " << c.nodes / took.count() / 1e6 << " M nodes/s";
    log << '\n';
}

}  // namespace

void PrintEngineBest(const SidedPosition& from, std::string_view level, int timeMs,
                     std::ostream& out, std::ostream& log) {
    // Any name but "master" gets the Advanced limits, so the caller has to check the name.
    EngineLimits limits = level == "master" ? LimitsForMaster() : LimitsForAdvanced();
    if (timeMs > 0) limits.time_ms = timeMs;
    // This stop flag stays false, so nothing here interrupts the search.
    const std::atomic<bool> never{false};
    const auto begin = Clock::now();
    const auto choice = EngineBestMove(bits::BoardOf(from.board), from.side, limits, never);
    if (!choice) {
        out << "none\n";
        return;
    }
    out << choice->col << ',' << choice->row << '\n';
    LogChoice(*choice, begin, log);
}

void PrintSolve(const SidedPosition& from, std::ostream& out, std::ostream& log) {
    const bits::Position& p = from.board;
    const int empties = bits::Count(p.Empty());
    if (empties > kMaxSolveEmpties) {
        throw UsageError("solve takes positions with at most " + std::to_string(kMaxSolveEmpties) +
                         " empty squares; this one has " + std::to_string(empties));
    }
    const std::atomic<bool> never{false};
    // 64 covers the whole board, so each position that passed the check above is within the
    // solving range.
    const EngineLimits exact{.solve_endgame = true, .endgame_empties = 64};
    const auto begin = Clock::now();
    const BoardArray board = bits::BoardOf(p);
    if (const auto choice = EngineBestMove(board, from.side, exact, never)) {
        out << choice->score << ' ' << choice->col << ',' << choice->row << '\n';
        LogChoice(*choice, begin, log);
        return;
    }
    // The side to move has none: the other side moves on, or the game is over.
    if (const auto reply = EngineBestMove(board, 1 - from.side, exact, never)) {
        // The reply is scored for the other side, so the sign turns: a reply worth 6 prints "-6
        // pass", while the log line keeps the 6.
        out << -reply->score << " pass\n";
        LogChoice(*reply, begin, log);
        return;
    }
    // Reached only when neither side has a move, so the counters on the board decide the score.
    out << bits::FinalScore(SidesOf(from, from.side)) << " end\n";
}

}  // namespace discora::lab

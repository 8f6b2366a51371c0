// discora-engine-bench: what the Advanced and Master engine costs on this machine. Positions
// come from games that open with random moves (fixed seed) and go on with a 4-ply search, so
// they look like positions of real games and are the same on every run. Times are processor
// time, so a busy machine slows the figures less than it would on the wall clock.
//
//   discora-engine-bench [--depth N] [--empties A,B,...] [--positions N]
#include <time.h>

#include <atomic>
#include <cstdio>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "brain/engine.h"
#include "core/history.h"
#include "core/rules.h"
#include "files/transcript.h"

namespace {

using namespace discora;

constexpr std::uint64_t kSeed = 4242;
constexpr int kRandomPlies = 8;

int Empties(const BoardArray& board) {
    int n = 0;
    for (int col = 1; col <= 8; ++col)
        for (int row = 1; row <= 8; ++row) n += board(col, row) == Cell::Empty;
    return n;
}

bool HasMove(const Position& p) {
    for (int col = 1; col <= 8; ++col)
        for (int row = 1; row <= 8; ++row)
            if (IsLegalMove(p.board, p.side, col, row)) return true;
    return false;
}

// The position of game `game` when `empties` squares are left, with the side to move able to
// move; nothing when that game ends sooner.
std::optional<Position> PositionAt(int game, int empties) {
    std::mt19937_64 random(kSeed + game);
    const std::atomic<bool> never{false};
    Position p = StandardOpening();
    for (int ply = 0; Empties(p.board) > empties; ++ply) {
        if (!HasMove(p)) {
            p.side = 1 - p.side;
            if (!HasMove(p)) return std::nullopt;
        }
        std::vector<std::pair<int, int>> moves;
        for (int col = 1; col <= 8; ++col)
            for (int row = 1; row <= 8; ++row)
                if (IsLegalMove(p.board, p.side, col, row)) moves.emplace_back(col, row);
        std::pair<int, int> move = moves[random() % moves.size()];
        if (ply >= kRandomPlies) {
            const auto choice = EngineBestMove(p.board, p.side, {.max_depth = 4}, never);
            move = {choice->col, choice->row};
        }
        p = PositionAfterMove(p, move.first, move.second);
    }
    if (!HasMove(p)) p.side = 1 - p.side;
    if (!HasMove(p)) return std::nullopt;
    return p;
}

std::string Picture(const Position& p) {
    std::string s;
    for (int row = 1; row <= 8; ++row)
        for (int col = 1; col <= 8; ++col) s += CellCode(p.board(col, row));
    return s + (p.side == 0 ? " B" : " W");
}

std::vector<Position> Positions(int empties, int count) {
    std::vector<Position> out;
    for (int game = 0; static_cast<int>(out.size()) < count; ++game)
        if (auto p = PositionAt(game * 1000 + empties, empties)) out.push_back(*p);
    return out;
}

// Processor seconds of this thread: on a busy machine the wall clock would count the time the
// other programs run too.
double ProcessorSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return t.tv_sec + t.tv_nsec / 1e9;
}

void TimeToDepth(int maxDepth, int count, bool selective) {
    std::printf("time to depth (%s depth search, %d positions with 36 empty squares, summed)\n",
                selective ? "selective" : "full-width", count);
    std::printf("%6s %12s %14s %12s\n", "depth", "seconds", "nodes", "M nodes/s");
    const auto positions = Positions(36, count);
    const std::atomic<bool> never{false};
    for (int depth = 1; depth <= maxDepth; ++depth) {
        double seconds = 0;
        std::uint64_t nodes = 0;
        for (const Position& p : positions) {
            const double begin = ProcessorSeconds();
            const auto choice = EngineBestMove(p.board, p.side,
                                               {.max_depth = depth, .selective = selective}, never);
            seconds += ProcessorSeconds() - begin;
            nodes += choice->nodes;
        }
        std::printf("%6d %12.3f %14llu %12.2f\n", depth, seconds,
                    static_cast<unsigned long long>(nodes), nodes / seconds / 1e6);
    }
}

// Each position solved with `limits`: exactly as `discora-lab solve`, or only won, drawn or lost
// as Master does a few moves before it can solve exactly (the score column then shows the
// depth search's guess).
void SolveTimes(const char* title, const EngineLimits& limits, const std::vector<int>& emptiesList,
                int count) {
    std::printf("\n%s\n", title);
    std::printf("%8s %10s %14s %10s %7s %6s  %s\n", "empties", "seconds", "nodes", "M nodes/s",
                "score", "move", "position");
    const std::atomic<bool> never{false};
    for (int empties : emptiesList) {
        double total = 0;
        for (const Position& p : Positions(empties, count)) {
            const double begin = ProcessorSeconds();
            const auto choice = EngineBestMove(p.board, p.side, limits, never);
            const double seconds = ProcessorSeconds() - begin;
            total += seconds;
            std::printf("%8d %10.3f %14llu %10.2f %7d %3d,%d  %s\n", empties, seconds,
                        static_cast<unsigned long long>(choice->nodes),
                        choice->nodes / seconds / 1e6, choice->score, choice->col, choice->row,
                        Picture(p).c_str());
            std::fflush(stdout);
        }
        std::printf("%8d %10.3f mean\n", empties, total / count);
    }
}

}  // namespace

int main(int argc, char** argv) {
    int depth = 9;
    int count = 4;
    std::vector<int> empties{16, 20, 24};
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string option = argv[i];
        const std::string value = argv[i + 1];
        if (option == "--depth") {
            depth = std::stoi(value);
        } else if (option == "--positions") {
            count = std::stoi(value);
        } else if (option == "--empties") {
            empties.clear();
            std::stringstream list(value);
            for (std::string n; std::getline(list, n, ',');) empties.push_back(std::stoi(n));
        } else {
            std::fprintf(stderr,
                         "usage: discora-engine-bench [--depth N] [--positions N] "
                         "[--empties A,B,...]\n");
            return 2;
        }
    }
    std::printf("load before: ");
    std::fflush(stdout);
    std::system("cat /proc/loadavg");
    TimeToDepth(depth, count, false);
    TimeToDepth(depth, count, true);
    SolveTimes("exact solve (as `discora-lab solve`)",
               {.solve_endgame = true, .endgame_empties = 64}, empties, count);
    SolveTimes("win/loss solve", {.solve_endgame = true, .win_loss_empties = 64}, empties, count);
    std::printf("load after: ");
    std::fflush(stdout);
    std::system("cat /proc/loadavg");
    return 0;
}

// discora-match: plays two players against each other from a set of openings, each opening once
// with either colour, checks every move, and prints the score.
#include <charconv>
#include <cmath>
#include <fstream>
#include <iomanip>
#include <iostream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "files/transcript.h"
#include "gtp_player.h"
#include "openings.h"
#include "our_levels.h"
#include "referee.h"

namespace {

using namespace discora::match;

constexpr const char* kUsage =
    "usage: discora-match PLAYER PLAYER [--openings N] [--plies N] [--seed N] [--time-a MS]\n"
    "                     [--time-b MS] [--processor-time] [--quiet]\n"
    "  PLAYER: beginner, intermediate, expert, advanced, master, or gtp:COMMAND (an engine\n"
    "          speaking GTP, started through the shell, e.g. 'gtp:/usr/games/gtp-rhino -l 4');\n"
    "          advanced or master with +selective or -selective turns its selective search on\n"
    "          or off\n"
    "  Each of N openings (default 12) of --plies random moves (default 6, seed 1) is played\n"
    "  twice, the first player taking black once and white once. --processor-time makes our\n"
    "  Advanced and Master count their thread's processor time instead of the time on the wall,\n"
    "  so that a busy machine does not cut their thinking short.\n";

struct Options {
    std::string a, b;
    int openings = 12;
    int plies = 6;
    std::uint64_t seed = 1;
    // In milliseconds; 0 keeps the level's own thinking time. A gtp: player is not told of it.
    int timeA = 0, timeB = 0;
    bool quiet = false;
    bool processorTime = false;
};

// The whole text must be used up: "12x" stops at the x and is refused, as are empty text, a number
// too large for int and anything below 0.
int Number(const std::string& text, const std::string& what) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size() || value < 0)
        throw std::invalid_argument(what + " needs a whole number, got '" + text + "'");
    return value;
}

Options Parse(int argc, char** argv) {
    Options o;
    std::vector<std::string> players;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // Moves i on to the value, so that the loop does not read it again as an argument of its
        // own. An option at the end of the line has no value and throws.
        const auto value = [&]() -> std::string {
            if (i + 1 >= argc) throw std::invalid_argument(arg + " needs a value");
            return argv[++i];
        };
        if (arg == "--openings")
            o.openings = Number(value(), arg);
        else if (arg == "--plies")
            o.plies = Number(value(), arg);
        else if (arg == "--seed")
            o.seed = static_cast<std::uint64_t>(Number(value(), arg));
        else if (arg == "--time-a")
            o.timeA = Number(value(), arg);
        else if (arg == "--time-b")
            o.timeB = Number(value(), arg);
        else if (arg == "--quiet")
            o.quiet = true;
        else if (arg == "--processor-time")
            o.processorTime = true;
        else if (arg.rfind("--", 0) == 0)
            throw std::invalid_argument("unknown option " + arg);
        else
            players.push_back(arg);
    }
    // Whatever does not start with "--" was taken as a player, so a stray word or a single-dash
    // option such as "-q" after two players makes three and is caught here.
    if (players.size() != 2) throw std::invalid_argument("name two players");
    o.a = players[0];
    o.b = players[1];
    return o;
}

std::unique_ptr<Player> MakePlayer(const std::string& spec, int timeMs, bool processorTime) {
    // Checked first, and cut after the four characters of "gtp:"; the rest reaches the shell
    // unchanged, spaces and capitals included.
    if (spec.rfind("gtp:", 0) == 0) return std::make_unique<GtpPlayer>(spec.substr(4));
    if (auto level = OurLevel(spec, timeMs, processorTime)) return level;
    // Thrown after the command line has been parsed, so an unknown player ends with code 1 and no
    // usage text, unlike a bad option, which ends with 2.
    throw std::invalid_argument("unknown player '" + spec + "'");
}

// The first three fields of the file, the load over one, five and fifteen minutes. If it cannot be
// read, the strings stay empty and only the two spaces come back.
std::string LoadAverage() {
    std::ifstream in("/proc/loadavg");
    std::string one, five, fifteen;
    in >> one >> five >> fifteen;
    return one + " " + five + " " + fifteen;
}

std::string Line(const std::vector<Square>& moves) {
    std::string out;
    for (const Square& s : moves) out += discora::SquareName(s.col, s.row);
    return out;
}

}  // namespace

int main(int argc, char** argv) {
    Options o;
    try {
        // Help works only as the sole argument; next to others, Parse refuses it as an unknown
        // option.
        if (argc == 2 && std::string(argv[1]) == "--help") {
            std::cout << kUsage;
            return 0;
        }
        o = Parse(argc, argv);
    } catch (const std::exception& e) {
        std::cerr << "discora-match: " << e.what() << '\n' << kUsage;
        return 2;
    }
    try {
        // Both players live for the whole match. An outside engine is therefore started once, and
        // PlayGame resets it through NewGame before each game.
        std::unique_ptr<Player> a = MakePlayer(o.a, o.timeA, o.processorTime);
        std::unique_ptr<Player> b = MakePlayer(o.b, o.timeB, o.processorTime);
        // May hold fewer openings than asked for, so the lines below print its size and not
        // o.openings.
        const auto openings = RandomOpenings(o.openings, o.plies, o.seed);
        const std::string loadBefore = LoadAverage();
        std::cout << a->Name() << " against " << b->Name() << ": " << openings.size()
                  << " openings of " << o.plies << " moves (seed " << o.seed
                  << "), each with both colours; "
                  << (o.processorTime ? "thinking time counted as processor time"
                                      : "thinking time counted on the wall")
                  << "; load before " << loadBefore << std::endl;

        int wins = 0, draws = 0, losses = 0, faults = 0;
        // The sum and the sum of squares are enough for the mean and the standard deviation at the
        // end, without keeping each game's result.
        double sumDiff = 0, sumSquares = 0;
        // Indexed by player, 0 for a and 1 for b, while the arrays in GameRecord are indexed by
        // colour.
        double seconds[2] = {0, 0}, longest[2] = {0, 0};
        int moves[2] = {0, 0};
        int games = 0;
        for (std::size_t i = 0; i < openings.size(); ++i) {
            for (int aSide : {0, 1}) {
                // PlayGame wants black at index 0. When aSide is 1, a goes to index 1 and b takes
                // black.
                Player* players[2];
                players[aSide] = a.get();
                players[1 - aSide] = b.get();
                const GameRecord r = PlayGame(players, openings[i]);
                // Always seen from a: if a is white and the game ends with black 20 and white 44,
                // diff is 24.
                int diff = aSide == 0 ? r.black - r.white : r.white - r.black;
                // Such a game has a fault text but no side to blame, so it is still scored by its
                // discs below.
                if (r.faultySide < 0 && !r.fault.empty()) ++faults;  // the counts disagree
                if (r.faultySide >= 0) {
                    ++faults;
                    // The side at fault loses; the count stands as it was.
                    if (r.faultySide == aSide)
                        ++losses;
                    else
                        ++wins;
                } else if (diff > 0) {
                    ++wins;
                } else if (diff < 0) {
                    ++losses;
                } else {
                    ++draws;
                }
                ++games;
                sumDiff += diff;
                sumSquares += static_cast<double>(diff) * diff;
                for (int side : {0, 1}) {
                    // Turns a colour into a player: with aSide 1, side 0 is black and belongs to
                    // b, so who is 1.
                    const int who = side == aSide ? 0 : 1;
                    seconds[who] += r.seconds[side];
                    moves[who] += r.moves[side];
                    longest[who] = std::max(longest[who], r.longest[side]);
                }
                if (!o.quiet) {
                    std::cout << "game " << games << " opening " << i + 1 << " ("
                              << Line(openings[i]) << "): " << a->Name() << " "
                              << (aSide == 0 ? "black" : "white") << ", black " << r.black
                              << " white " << r.white << ", "
                              << (diff > 0   ? "win"
                                  : diff < 0 ? "loss"
                                             : "draw")
                              << " for " << a->Name() << "; " << r.transcript << std::endl;
                    if (!r.fault.empty()) std::cout << "  FAULT: " << r.fault << std::endl;
                }
            }
        }
        // No games are played when there are no openings, as with --openings 0; the checks on
        // games here and below avoid dividing by zero.
        const double mean = games ? sumDiff / games : 0;
        // The sample standard deviation, hence games - 1. Differences of 10 and -4 give mean 3 and
        // squares 116, so (116 - 2 * 9) / 1 = 98, whose root is about 9.9. Rounding can push the
        // numerator just below 0 when all games end alike; max keeps sqrt from returning NaN.
        const double spread =
            games > 1 ? std::sqrt(std::max(0.0, (sumSquares - games * mean * mean) / (games - 1)))
                      : 0;
        std::cout << std::fixed << std::setprecision(1);
        // A draw counts half a win: 10 wins and 4 draws in 24 games make 50.0 %.
        std::cout << "result: " << a->Name() << " " << wins << " wins, " << draws << " draws, "
                  << losses << " losses in " << games << " games against " << b->Name() << ": "
                  << (games ? 100.0 * (wins + 0.5 * draws) / games : 0) << " %" << '\n';
        // showpos stays set on the stream until it is undone, so noshowpos must follow or later
        // numbers would carry a plus sign too.
        std::cout << "mean disc difference " << std::showpos << mean << std::noshowpos
                  << " (standard deviation " << spread << ")" << '\n';
        // Times per move can be far below a second, so they get three decimals; the fixed format
        // set above still holds.
        std::cout << std::setprecision(3);
        // The mean is the total time over the moves asked of that player in all games; opening
        // moves and forced passes are not among them.
        for (int who : {0, 1}) {
            std::cout << "time per move, " << (who == 0 ? a->Name() : b->Name()) << ": "
                      << (moves[who] ? seconds[who] / moves[who] : 0) << " s mean, " << longest[who]
                      << " s longest, " << moves[who] << " moves" << '\n';
        }
        std::cout << "games with an illegal move, a wrong pass or counts that disagree: " << faults
                  << '\n';
        std::cout << "load before " << loadBefore << ", after " << LoadAverage() << std::endl;
    } catch (const std::exception& e) {
        // An engine that dies or refuses a command throws out of PlayGame and lands here, so the
        // match stops without a result line.
        std::cerr << "discora-match: " << e.what() << '\n';
        return 1;
    }
    return 0;
}

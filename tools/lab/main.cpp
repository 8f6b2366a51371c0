// discora-lab: the developer's window on the move search and the move generator.
#include <charconv>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#include "commands.h"
#include "engine_commands.h"
#include "load_command.h"
#include "position_text.h"
#include "usage_error.h"

namespace {

using discora::lab::UsageError;

// Deeper than any game can last; PrintPerft refuses depths that would take too long.
constexpr int kMaxDepth = 120;

// Printed only on request for help; errors print their own shorter message. The limit of 30 empty
// squares repeats kMaxSolveEmpties by hand, so the two have to change together.
constexpr const char* kUsage =
    "usage: discora-lab perft DEPTH [POSITION] | moves POSITION | best POSITION LEVEL |\n"
    "                   best POSITION advanced|master [--time MS] | solve POSITION | bench |\n"
    "                   load FILE\n"
    "  POSITION: 64 cell codes (B, W, E or ., H) row by row from the top left, a space, and\n"
    "            the side to move (B or W), as one argument\n"
    "  LEVEL:    1 Beginner, 2 Intermediate, 3 Expert, 4 (weighs like 1)\n"
    "  solve:    SCORE COL,ROW, the final difference in counters for the side to move under\n"
    "            perfect play (empty squares to the winner) and a move that reaches it;\n"
    "            SCORE pass or SCORE end when the side to move has no move; at most 30 empty\n"
    "            squares\n";

// The longest thinking time `best` accepts for the engine's levels: a minute.
constexpr int kMaxThinkingMs = 60000;

// Takes the text only if all of it is one number within the range, both ends included.
// std::from_chars skips no leading spaces, takes no plus sign and stops at the first character
// that does not fit, so "12x" fails because the end is not reached. A number too big for an int
// comes back as an error.
int ParseNumber(std::string_view text, int low, int high, const char* what) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc{} || end != text.data() + text.size() || value < low ||
        value > high) {
        throw UsageError(std::string(what) + " must be a whole number from " + std::to_string(low) +
                         " to " + std::to_string(high) + ", got '" + std::string(text) + "'");
    }
    return value;
}

// Both bounds count the command name too: "perft" with its depth and an optional position is 2 to
// 3.
void ExpectArguments(const std::vector<std::string_view>& args, std::size_t low, std::size_t high,
                     const char* shape) {
    if (args.size() < low) throw UsageError(std::string("missing arguments: ") + shape);
    if (args.size() > high) throw UsageError(std::string("too many arguments: ") + shape);
}

// Picks the command by its first word, checks the number of arguments before reading them, and
// parses them before the command prints anything. Bad input leaves as a UsageError, which main
// turns into a message and an exit status.
void Run(const std::vector<std::string_view>& args) {
    using namespace discora::lab;
    if (args.empty()) throw UsageError("missing command: perft, moves, best, solve, bench or load");
    const std::string_view command = args[0];
    if (command == "perft") {
        ExpectArguments(args, 2, 3, "perft DEPTH [POSITION]");
        // Depth 0 is accepted and counts one leaf, the position itself.
        const int depth = ParseNumber(args[1], 0, kMaxDepth, "DEPTH");
        const SidedPosition from = args.size() == 3 ? ParsePosition(args[2]) : StartPosition();
        PrintPerft(from, depth, std::cout, std::cerr);
    } else if (command == "moves") {
        ExpectArguments(args, 2, 2, "moves POSITION");
        PrintMoves(ParsePosition(args[1]), std::cout);
    } else if (command == "best" && args.size() >= 3 &&
               (args[2] == "advanced" || args[2] == "master")) {
        // This branch has to stand before the plain `best` below, which would try to read
        // "advanced" as a number. With too few arguments the condition fails before args[2] is
        // touched, and the branch below reports what is missing.
        ExpectArguments(args, 3, 5, "best POSITION advanced|master [--time MS]");
        const SidedPosition from = ParsePosition(args[1]);
        // 0 keeps the level's own thinking time. It cannot be typed, since the option starts at 1.
        int timeMs = 0;
        if (args.size() > 3) {
            if (args[3] != "--time") {
                throw UsageError("unknown option '" + std::string(args[3]) + "': use --time MS");
            }
            // Four arguments pass the count above, so a "--time" with no number after it is caught
            // here, before args[4] is read.
            if (args.size() < 5) throw UsageError("missing arguments: --time MS");
            timeMs = ParseNumber(args[4], 1, kMaxThinkingMs, "MS");
        }
        PrintEngineBest(from, args[2], timeMs, std::cout, std::cerr);
    } else if (command == "best") {
        ExpectArguments(args, 3, 3, "best POSITION LEVEL");
        const SidedPosition from = ParsePosition(args[1]);
        // A misspelt level such as "mastr" ends up here as well, so the label names the words
        // along with the numbers.
        PrintBest(from, ParseNumber(args[2], 1, 4, "LEVEL (1 to 4, advanced or master)"),
                  std::cout);
    } else if (command == "solve") {
        ExpectArguments(args, 2, 2, "solve POSITION");
        PrintSolve(ParsePosition(args[1]), std::cout, std::cerr);
    } else if (command == "load") {
        ExpectArguments(args, 2, 2, "load FILE");
        PrintLoad(std::string(args[1]), std::cout);
    } else if (command == "bench") {
        ExpectArguments(args, 1, 1, "bench");
        PrintBench(std::cout);
    } else {
        throw UsageError("unknown command '" + std::string(command) +
                         "': use perft, moves, best, solve, bench or load");
    }
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string_view> args(argv + 1, argv + argc);
    // Help counts only as the sole argument: "perft --help" is read as a depth and refused.
    if (args.size() == 1 && (args[0] == "-h" || args[0] == "--help")) {
        std::cout << kUsage;
        return 0;
    }
    // The exit status tells the failures apart: 2 for a wrong command line or position, 1 for a
    // file that cannot be loaded.
    try {
        Run(args);
    } catch (const UsageError& e) {
        std::cerr << "discora-lab: " << e.what() << '\n';
        return 2;
    } catch (const discora::lab::LoadError& e) {
        std::cerr << "discora-lab: " << e.what() << '\n';
        return 1;
    }
    return 0;
}

// discora-fit-weights: makes the tables of the engine's evaluation from games of its own.
//
//   discora-fit-weights play --out FILE [--seed N] [--games N] [--threads N] [--depth N]
//                            [--solve-empties N] [--random-plies A,B] [--random-per-mille N]
//                            [--table WEIGHTS.cpp]
//   discora-fit-weights fit --out WEIGHTS.cpp [--epochs N] [--shrink X] [--step X] SAMPLES...
//   discora-fit-weights probcut --out FITS.cpp [--positions N] [--threads N] SAMPLES...
//
// `play` plays games against itself and keeps every position with the game's final result;
// `fit` fits the evaluation's values to those results and writes them as a source file;
// `probcut` fits how well shallow searches foretell deep ones, for the selective search. See
// README.md for the commands that made the shipped table.
#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "brain/patterns.h"
#include "brain/weight_text.h"
#include "fit.h"
#include "probcut_fit.h"
#include "self_play.h"

namespace {

using namespace discora;
using namespace discora::fit;

constexpr char kSamplesMagic[] = "discora samples 1";

[[noreturn]] void Usage() {
    std::fputs(
        "usage: discora-fit-weights play --out FILE [--seed N] [--games N] [--threads N]\n"
        "           [--depth N] [--solve-empties N] [--random-plies A,B] [--random-per-mille N]\n"
        "           [--table WEIGHTS.cpp]\n"
        "       discora-fit-weights fit --out WEIGHTS.cpp [--epochs N] [--shrink X] [--step X]\n"
        "           SAMPLES...\n"
        "       discora-fit-weights probcut --out FITS.cpp [--positions N] [--threads N]\n"
        "           SAMPLES...\n",
        stderr);
    std::exit(2);
}

// The `--option value` pairs and the file names after the command; `take(option, value)` says
// false for an option it does not know.
template <typename Take>
std::vector<std::string> OptionsAndFiles(int argc, char** argv, Take take) {
    std::vector<std::string> files;
    for (int i = 2; i < argc; ++i) {
        const std::string option = argv[i];
        if (option.rfind("--", 0) != 0) {
            files.push_back(option);
            continue;
        }
        if (++i >= argc || !take(option, std::string(argv[i]))) Usage();
    }
    return files;
}

std::string CommandLine(int argc, char** argv) {
    std::string line = "discora-fit-weights";
    for (int i = 1; i < argc; ++i) line += std::string(" ") + argv[i];
    return line;
}

double Seconds(std::chrono::steady_clock::time_point since) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

// The values of a source file written by `fit`: the text of its string lines, those that
// start with a quote after the indent.
std::vector<std::int16_t> ReadTableSource(const std::string& path) {
    std::ifstream in(path);
    std::string line;
    std::string text;
    while (std::getline(in, line)) {
        const auto open = line.find_first_not_of(' ');
        const auto close = line.rfind('"');
        if (open != std::string::npos && line[open] == '"' && close > open)
            text += line.substr(open + 1, close - open - 1);
    }
    return bits::DecodeWeights(text);
}

// Samples files: a line naming the format, the command that made the file, then 21 bytes a
// position (own, opp, result, game) in the machine's byte order.
void WriteSamples(const std::string& path, const std::string& command,
                  const std::vector<Sample>& samples) {
    std::ofstream out(path, std::ios::binary);
    out << kSamplesMagic << '\n' << command << '\n';
    for (const Sample& s : samples) {
        out.write(reinterpret_cast<const char*>(&s.own), 8);
        out.write(reinterpret_cast<const char*>(&s.opp), 8);
        out.write(reinterpret_cast<const char*>(&s.result), 1);
        out.write(reinterpret_cast<const char*>(&s.game), 4);
    }
}

bool ReadSamples(const std::string& path, std::string& command, std::vector<Sample>& samples) {
    std::ifstream in(path, std::ios::binary);
    std::string magic;
    if (!std::getline(in, magic) || magic != kSamplesMagic || !std::getline(in, command))
        return false;
    Sample s{};
    while (in.read(reinterpret_cast<char*>(&s.own), 8) &&
           in.read(reinterpret_cast<char*>(&s.opp), 8) &&
           in.read(reinterpret_cast<char*>(&s.result), 1) &&
           in.read(reinterpret_cast<char*>(&s.game), 4))
        samples.push_back(s);
    return true;
}

int Play(int argc, char** argv) {
    SelfPlaySettings settings;
    std::string out;
    std::vector<std::int16_t> table;
    for (int i = 2; i < argc; i += 2) {
        if (i + 1 >= argc) Usage();
        const std::string option = argv[i];
        const std::string value = argv[i + 1];
        if (option == "--out") {
            out = value;
        } else if (option == "--seed") {
            settings.seed = std::stoull(value);
        } else if (option == "--games") {
            settings.games = std::stoi(value);
        } else if (option == "--threads") {
            settings.threads = std::stoi(value);
        } else if (option == "--depth") {
            settings.depth = std::stoi(value);
        } else if (option == "--solve-empties") {
            settings.solveEmpties = std::stoi(value);
        } else if (option == "--random-per-mille") {
            settings.randomPerMille = std::stoi(value);
        } else if (option == "--random-plies") {
            if (std::sscanf(value.c_str(), "%d,%d", &settings.randomPliesMin,
                            &settings.randomPliesMax) != 2 ||
                settings.randomPliesMin > settings.randomPliesMax)
                Usage();
        } else if (option == "--table") {
            table = ReadTableSource(value);
            if (table.size() != static_cast<std::size_t>(bits::kWeightCount)) {
                std::fprintf(stderr, "%s holds no table of the right size\n", value.c_str());
                return 1;
            }
            settings.table = table.data();
        } else {
            Usage();
        }
    }
    if (out.empty() || settings.games <= 0 || settings.threads <= 0 || settings.depth <= 0) Usage();
    const auto start = std::chrono::steady_clock::now();
    const std::vector<Sample> samples = PlayGames(settings);
    WriteSamples(out, CommandLine(argc, argv), samples);
    std::fprintf(stderr, "%d games, %zu positions in %.1f s\n", settings.games, samples.size(),
                 Seconds(start));
    return 0;
}

void WriteTableSource(const std::string& path, const std::vector<std::string>& commands,
                      const std::vector<StageReport>& reports,
                      const std::vector<std::int16_t>& table) {
    std::ofstream out(path);
    out << "// The fitted evaluation's values, written by tools/fit-weights; do not edit. Made "
           "by:\n";
    for (const std::string& c : commands) out << "//   " << c << '\n';
    out << "// Error of the fit per stage, in counters (root mean square, on training positions"
           " and\n// on positions of games kept out of the fit; mean absolute on the latter):\n";
    for (const StageReport& r : reports) {
        char line[160];
        std::snprintf(line, sizeof line,
                      "//   %2d-%2d empties: %8zu positions, rms %5.2f, held out %7zu: rms %5.2f,"
                      " mean %5.2f\n",
                      r.firstEmpties, r.lastEmpties, r.trainPositions, r.trainRms, r.testPositions,
                      r.testRms, r.testMeanAbs);
        out << line;
    }
    out << "// clang-format off\n#include \"brain/pattern_weights.h\"\n\nnamespace discora::bits "
           "{\n\n"
           "namespace {\n\nconstexpr char kText[] =\n";
    const std::string text = bits::EncodeWeights(table);
    constexpr std::size_t kLine = 94;
    for (std::size_t i = 0; i < text.size(); i += kLine)
        out << "    \"" << text.substr(i, kLine) << "\"\n";
    out << "    \"\";\n\n}  // namespace\n\nstd::string_view PatternWeightsText() {\n"
           "    return {kText, sizeof kText - 1};\n}\n\n}  // namespace discora::bits\n";
}

int Fit(int argc, char** argv) {
    FitSettings settings;
    std::string out;
    const std::vector<std::string> inputs =
        OptionsAndFiles(argc, argv, [&](const std::string& option, const std::string& value) {
            if (option == "--out") {
                out = value;
            } else if (option == "--epochs") {
                settings.epochs = std::stoi(value);
            } else if (option == "--shrink") {
                settings.shrink = std::stod(value);
            } else if (option == "--step") {
                settings.step = std::stod(value);
            } else {
                return false;
            }
            return true;
        });
    if (out.empty() || inputs.empty()) Usage();
    const auto start = std::chrono::steady_clock::now();
    std::vector<Sample> samples;
    std::vector<std::string> commands;
    for (const std::string& input : inputs) {
        std::string command;
        const std::size_t before = samples.size();
        if (!ReadSamples(input, command, samples)) {
            std::fprintf(stderr, "%s is not a samples file\n", input.c_str());
            return 1;
        }
        commands.push_back(command + "  (" + std::to_string(samples.size() - before) +
                           " positions)");
    }
    commands.push_back(CommandLine(argc, argv));
    std::vector<StageReport> reports;
    const std::vector<std::int16_t> table = FitTable(samples, settings, reports);
    WriteTableSource(out, commands, reports, table);
    std::fprintf(stderr, "%zu positions fitted in %.1f s\n", samples.size(), Seconds(start));
    return 0;
}

void WriteProbCutSource(const std::string& path, const std::vector<std::string>& commands,
                        const std::vector<ProbCutReport>& reports) {
    std::ofstream out(path);
    out << "// The selective search's fits, written by tools/fit-weights; do not edit. Made by:\n";
    for (const std::string& c : commands) out << "//   " << c << '\n';
    out << "// Per stage (ten empty squares each) and deep depth: the positions fitted, then\n"
           "// deep score = slope * shallow score + intercept, with the error's spread sigma\n"
           "// (hundredths of a counter).\n"
           "// clang-format off\n#include \"brain/probcut.h\"\n\nnamespace discora::bits {\n\n"
           "const ProbCutTable& ShippedProbCutFits() {\n    static const ProbCutTable table = {{\n";
    int stage = -1;
    for (const ProbCutReport& r : reports) {
        if (r.stage != stage) {
            if (stage >= 0) out << "        }},\n";
            stage = r.stage;
            out << "        {{  // " << r.stage * 10 << "-" << r.stage * 10 + 9 << " empties\n";
            for (int depth = 0; depth < bits::kProbCutMinDepth; ++depth)
                out << "            {1.0f, 0.0f, 0.0f},\n";
        }
        char line[160];
        std::snprintf(line, sizeof line,
                      "            {%.4ff, %.1ff, %.1ff},  // depth %2d from %d, %d positions\n",
                      r.fit.slope, r.fit.intercept, r.fit.sigma, r.depth,
                      bits::ProbCutShallowDepth(r.depth), r.pairs);
        out << line;
    }
    out << "        }},\n    }};\n    return table;\n}\n\n}  // namespace discora::bits\n";
}

int ProbCut(int argc, char** argv) {
    std::string out;
    int positions = 240;
    int threads = 1;
    const std::vector<std::string> inputs =
        OptionsAndFiles(argc, argv, [&](const std::string& option, const std::string& value) {
            if (option == "--out") {
                out = value;
            } else if (option == "--positions") {
                positions = std::stoi(value);
            } else if (option == "--threads") {
                threads = std::stoi(value);
            } else {
                return false;
            }
            return true;
        });
    if (out.empty() || inputs.empty() || positions <= 0 || threads <= 0) Usage();
    const auto start = std::chrono::steady_clock::now();
    std::vector<Sample> samples;
    std::vector<std::string> commands;
    for (const std::string& input : inputs) {
        std::string command;
        if (!ReadSamples(input, command, samples)) {
            std::fprintf(stderr, "%s is not a samples file\n", input.c_str());
            return 1;
        }
        commands.push_back(command);
    }
    commands.push_back(CommandLine(argc, argv));
    std::vector<ProbCutReport> reports;
    FitProbCut(samples, positions, threads, reports);
    WriteProbCutSource(out, commands, reports);
    std::fprintf(stderr, "%d positions searched and fitted in %.1f s\n", positions, Seconds(start));
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) Usage();
    if (std::strcmp(argv[1], "play") == 0) return Play(argc, argv);
    if (std::strcmp(argv[1], "fit") == 0) return Fit(argc, argv);
    if (std::strcmp(argv[1], "probcut") == 0) return ProbCut(argc, argv);
    Usage();
}

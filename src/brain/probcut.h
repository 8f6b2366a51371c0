#pragma once

#include <array>

// Selective search: a deep search's score is foretold by a shallow search of the same position,
// v_deep ≈ slope · v_shallow + intercept, with an error whose spread `sigma` was measured on
// positions of the engine's own games (tools/fit-weights, `probcut`). When the shallow score
// says, with a margin of a few sigmas, that the deep score lies outside the window, the deep
// search is skipped.
namespace discora::bits {

struct ProbCutFit {
    float slope = 1;
    float intercept = 0;
    float sigma = 0;  // hundredths of a counter; 0: never cut at this depth
};

// Depths of the deep search the fits are made for; deeper searches take the fit of the deepest
// depth of the same parity.
constexpr int kProbCutMinDepth = 3;
constexpr int kProbCutMaxDepth = 10;
// Stages of ten empty squares each, the last from 50 on.
constexpr int kProbCutStages = 6;

constexpr int ProbCutShallowDepth(int depth) {
    return 2 * (depth / 4) + (depth & 1);
}
constexpr int ProbCutStage(int empties) {
    const int stage = empties / 10;
    return stage < kProbCutStages ? stage : kProbCutStages - 1;
}

using ProbCutTable = std::array<std::array<ProbCutFit, kProbCutMaxDepth + 1>, kProbCutStages>;

// The fits shipped with the program (src/brain/probcut_fits.cpp, written by the tool).
const ProbCutTable& ShippedProbCutFits();

// The fit for a deep search of `depth` plies with `empties` empty squares.
inline const ProbCutFit& ProbCutFitFor(const ProbCutTable& table, int depth, int empties) {
    while (depth > kProbCutMaxDepth) depth -= 2;
    return table[ProbCutStage(empties)][depth];
}

}  // namespace discora::bits

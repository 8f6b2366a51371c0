#pragma once

#include <string>
#include <vector>

#include "brain/probcut.h"
#include "self_play.h"

namespace discora::fit {

// How well one stage and depth was fitted.
struct ProbCutReport {
    int stage;
    int depth;
    int pairs;
    bits::ProbCutFit fit;
};

// Searches `positions` positions spread over `samples` at every depth up to kProbCutMaxDepth
// with the shipped evaluation and no cuts, and fits for each stage and deep depth the line
// through (shallow score, deep score) by least squares, with the spread of the deep scores
// around it. Stages or depths with too few positions get no fit (sigma 0: never cut).
bits::ProbCutTable FitProbCut(const std::vector<Sample>& samples, int positions, int threads,
                              std::vector<ProbCutReport>& reports);

}  // namespace discora::fit

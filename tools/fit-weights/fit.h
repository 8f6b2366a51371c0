#pragma once

#include <cstdint>
#include <vector>

#include "self_play.h"

namespace discora::fit {

struct FitSettings {
    int epochs = 100;
    // Each value moves by the mean error of the positions that show it, shrunk towards zero for
    // values seen in few positions: the error sum is divided by (count + shrink).
    double shrink = 20;
    double step = 0.5;
    // Positions of every `holdoutEvery`-th game are kept out of the fit and measure it.
    int holdoutEvery = 20;
    // A stage also learns from positions this many empty squares beyond its own.
    int overlap = 2;
};

struct StageReport {
    int stage;
    int firstEmpties;
    int lastEmpties;
    std::size_t trainPositions;
    std::size_t testPositions;
    double trainRms;  // counters
    double testRms;
    double testMeanAbs;
};

// Fits every stage's values to the samples' results by least squares; the table comes in
// hundredths of a counter, laid out as brain/patterns.h says.
std::vector<std::int16_t> FitTable(const std::vector<Sample>& samples, const FitSettings& settings,
                                   std::vector<StageReport>& reports);

}  // namespace discora::fit

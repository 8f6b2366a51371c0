/*
 * Fits a separate linear model for each stage of the game, a stage being a range of empty-square
 * counts, and packs the models into one table of 16-bit integers. Samples are first turned into
 * rows of table indices, with equivalent patterns folded onto one shared index so that they learn
 * from each other's positions. Gradient-style passes over the rows then adjust the values, and
 * games kept out of the fit measure the error. The same index map is used again at the end to copy
 * each shared value back to all its equivalents, so it must not change between the two uses.
 */
#include "fit.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "brain/moves.h"
#include "brain/patterns.h"

namespace discora::fit {

namespace {

using namespace bits;

// Every index of every shape mapped to the one index that stands for all its equivalents.
std::vector<int> CanonicalIndices() {
    std::vector<int> canonical(kStageValues);
    for (int shape = 0; shape < kPatternShapes; ++shape) {
        const PatternShape& p = PatternShapes()[shape];
        for (int index = 0; index < p.tableSize; ++index) {
            std::array<int, 2> same{};
            const int n = EquivalentIndices(shape, index, same);
            // Only the first n entries of same are filled, hence the shortened range. With a table
            // offset of 100 and equivalents 12 and 5, the entry becomes 105.
            canonical[p.tableOffset + index] =
                p.tableOffset + *std::min_element(same.begin(), same.begin() + n);
        }
    }
    return canonical;
}

// A sample reduced to what the model reads, worked out once so that the epochs only add up table
// values.
struct Row {
    std::array<std::uint32_t, kPatternInstances> values;
    int mobility;
    double result;
};

Row RowOf(const Sample& s, const std::vector<int>& canonical) {
    Row row;
    std::array<int, kPatternInstances> indices;
    PatternIndices(s.own, s.opp, indices);
    for (int i = 0; i < kPatternInstances; ++i) {
        const PatternInstance& inst = PatternInstances()[i];
        row.values[i] = canonical[PatternShapes()[inst.shape].tableOffset + indices[i]];
    }
    // Moves open to the sample's own side minus those open to the other: 9 against 6 gives 3, and
    // the reverse gives -3.
    row.mobility = Count(LegalMoves(s.own, s.opp, 0)) - Count(LegalMoves(s.opp, s.own, 0));
    row.result = s.result;
    return row;
}

// Only canonical indices are ever trained here; the slots of their equivalents stay zero until
// FitTable fills them in its output.
struct Model {
    std::vector<double> values = std::vector<double>(kStageValues, 0.0);
    double constant = 0;
    double mobility = 0;

    double Predict(const Row& r) const {
        double sum = constant + mobility * r.mobility;
        for (std::uint32_t v : r.values) sum += values[v];
        return sum;
    }
};

double Rms(const Model& m, const std::vector<Row>& rows, double* meanAbs = nullptr) {
    // Returns before meanAbs is written, so the caller must have set it beforehand.
    if (rows.empty()) return 0;
    double squares = 0;
    double abs = 0;
    for (const Row& r : rows) {
        const double e = r.result - m.Predict(r);
        squares += e * e;
        abs += std::fabs(e);
    }
    if (meanAbs) *meanAbs = abs / rows.size();
    return std::sqrt(squares / rows.size());
}

Model FitStage(const std::vector<Row>& rows, const FitSettings& settings) {
    Model m;
    std::vector<double> counts(kStageValues, 0.0);
    // The tiny start keeps the division by this sum defined when there are no rows or their
    // mobility is always 0.
    double mobilitySquares = 1e-9;
    for (const Row& r : rows) {
        // Counts appearances, not rows: an index occurring twice in a row adds 2 here and adds its
        // error twice below, so the mean stays right.
        for (std::uint32_t v : r.values) counts[v] += 1;
        mobilitySquares += r.mobility * r.mobility;
    }
    std::vector<double> errorSums(kStageValues);
    for (int epoch = 0; epoch < settings.epochs; ++epoch) {
        std::fill(errorSums.begin(), errorSums.end(), 0.0);
        double errorSum = 0;
        double mobilityErrorSum = 0;
        // The model stays fixed during this loop, so the order of the rows has no effect beyond
        // rounding; the updates follow once all errors are summed.
        for (const Row& r : rows) {
            const double e = r.result - m.Predict(r);
            for (std::uint32_t v : r.values) errorSums[v] += e;
            errorSum += e;
            mobilityErrorSum += e * r.mobility;
        }
        // With step 0.5 and shrink 20, an index seen 80 times with an error sum of 200 moves by
        // 0.5 * 200 / 100 = 1. Indices not seen stay at 0.
        for (int v = 0; v < kStageValues; ++v)
            if (counts[v] > 0)
                m.values[v] += settings.step * errorSums[v] / (counts[v] + settings.shrink);
        m.constant += settings.step * errorSum / (rows.size() + settings.shrink);
        m.mobility += settings.step * mobilityErrorSum / mobilitySquares;
    }
    return m;
}

std::int16_t Hundredths(double counters) {
    // Clamping comes before the narrowing cast, which would otherwise wrap: 1.234 becomes 123,
    // while 400 would be 40000 and is held at 32767.
    return static_cast<std::int16_t>(std::clamp(std::lround(counters * 100), -32767L, 32767L));
}

}  // namespace

std::vector<std::int16_t> FitTable(const std::vector<Sample>& samples, const FitSettings& settings,
                                   std::vector<StageReport>& reports) {
    const std::vector<int> canonical = CanonicalIndices();
    std::vector<std::int16_t> table(kWeightCount, 0);
    for (int stage = 0; stage < kStages; ++stage) {
        // Ranges meet without sharing a count: with 10 empties per stage, stage 0 would cover 0 to
        // 10 and stage 1 would cover 11 to 20. The last stage runs on to 64.
        const int first = stage == 0 ? 0 : stage * kEmptiesPerStage + 1;
        const int last = stage == kStages - 1 ? 64 : (stage + 1) * kEmptiesPerStage;
        std::vector<Row> train;
        std::vector<Row> test;
        for (const Sample& s : samples) {
            const int empties = Count(~(s.own | s.opp));
            // Whole games are held out, because positions of one game share its result and would
            // leak it into the test. A setting of 20 holds out games 0, 20, 40 and so on; 0 holds
            // out none.
            const bool held = settings.holdoutEvery > 0 && s.game % settings.holdoutEvery == 0;
            // Held-out positions are tested strictly within the stage's range and never train,
            // even in the overlap. With an overlap of 2, a stage of 11 to 20 trains on 9 to 22.
            if (held) {
                if (empties >= first && empties <= last) test.push_back(RowOf(s, canonical));
            } else if (empties >= first - settings.overlap && empties <= last + settings.overlap) {
                train.push_back(RowOf(s, canonical));
            }
        }
        const Model m = FitStage(train, settings);
        // The cap at 60 affects only the reported range, not which positions were chosen above.
        StageReport report{
            stage, first, std::min(last, 60), train.size(), test.size(), Rms(m, train), 0, 0};
        report.testRms = Rms(m, test, &report.testMeanAbs);
        reports.push_back(report);
        std::fprintf(stderr, "stage %d (%d-%d empties): %zu train, %zu test, rms %.2f / %.2f\n",
                     stage, report.firstEmpties, report.lastEmpties, report.trainPositions,
                     report.testPositions, report.trainRms, report.testRms);

        // A stage's block holds the constant, the mobility factor, then the pattern values; code
        // reading the table depends on this order.
        std::int16_t* out = table.data() + stage * kStageStride;
        out[0] = Hundredths(m.constant);
        out[1] = Hundredths(m.mobility);
        // Going through canonical gives equivalents the same number, so a reader can look up raw
        // pattern indices without the map.
        for (int v = 0; v < kStageValues; ++v) out[2 + v] = Hundredths(m.values[canonical[v]]);
    }
    return table;
}

}  // namespace discora::fit

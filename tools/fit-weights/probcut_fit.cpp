/*
 * Fits, for each game stage and deep search depth, a line that foretells the deep score from a
 * shallow one. Worker threads first score positions spread over the samples at each depth from 1
 * to kProbCutMaxDepth. They draw indexes from a shared counter and write only the slot they drew,
 * so the scores need no lock. Once all of them have joined, the calling thread groups the scores
 * by stage, pairs shallow with deep and fits the lines.
 */
#include "probcut_fit.h"

#include <atomic>
#include <cmath>
#include <thread>

#include "brain/midgame.h"
#include "brain/transposition.h"

namespace discora::fit {

namespace {

using namespace bits;

// Fewer pairs than this give no fit for a stage and depth.
constexpr int kLeastPairs = 30;

struct Scores {
    int empties = 0;
    std::array<int, kProbCutMaxDepth + 1> byDepth{};
    bool usable = false;
};

Scores SearchAllDepths(const Sample& sample) {
    const std::atomic<bool> never{false};
    const ThinkingClock clock(false);
    SearchRun run(0, never, clock, SearchRun::kNoLimit);
    // One table serves all depths of one sample and is shared with no other thread.
    TranspositionTable table(18);
    MidgameSearch search(run, table);
    const Sides s{sample.own, sample.opp};
    Scores scores;
    scores.empties = Count(~(s.own | s.opp));
    scores.usable = true;
    for (int depth = 1; depth <= kProbCutMaxDepth; ++depth) {
        // The window reaches one past the score bound on both sides, so a score equal to the bound
        // still lies inside it.
        const int score = search.Search(s, depth, -kScoreBound - 1, kScoreBound + 1);
        // A line that reaches the end of the game is scored by its result, not foretold.
        if (std::abs(score) >= kEvaluationBound) scores.usable = false;
        scores.byDepth[depth] = score;
    }
    return scores;
}

ProbCutFit FitLine(const std::vector<std::pair<double, double>>& pairs) {
    const double n = static_cast<double>(pairs.size());
    double sx = 0, sy = 0, sxx = 0, sxy = 0;
    for (const auto& [x, y] : pairs) {
        sx += x;
        sy += y;
        sxx += x * x;
        sxy += x * y;
    }
    // For the pairs (0,1) and (2,5) the sums are sx 2, sy 6, sxx 4 and sxy 10, so the slope is (20
    // - 12) / (8 - 4) = 2 and the intercept (6 - 4) / 2 = 1.
    const double slope = (n * sxy - sx * sy) / (n * sxx - sx * sx);
    const double intercept = (sy - slope * sx) / n;
    double squares = 0;
    for (const auto& [x, y] : pairs) {
        const double error = y - (slope * x + intercept);
        squares += error * error;
    }
    return {static_cast<float>(slope), static_cast<float>(intercept),
            static_cast<float>(std::sqrt(squares / n))};
}

}  // namespace

ProbCutTable FitProbCut(const std::vector<Sample>& samples, int positions, int threads,
                        std::vector<ProbCutReport>& reports) {
    // 10000 samples and 300 positions give a stride of 33 and a last index of 299 * 33 = 9867.
    // With fewer samples than positions the quotient is 0, so the stride becomes 1 and every
    // sample is used once.
    const std::size_t stride = std::max<std::size_t>(1, samples.size() / positions);
    std::vector<Scores> scores(std::min<std::size_t>(positions, samples.size()));
    std::atomic<std::size_t> next{0};
    std::vector<std::thread> workers;
    for (int t = 0; t < threads; ++t) {
        workers.emplace_back([&] {
            for (std::size_t i; (i = next++) < scores.size();)
                scores[i] = SearchAllDepths(samples[i * stride]);
        });
    }
    for (std::thread& w : workers) w.join();

    ProbCutTable table{};
    for (int stage = 0; stage < kProbCutStages; ++stage) {
        for (int depth = kProbCutMinDepth; depth <= kProbCutMaxDepth; ++depth) {
            std::vector<std::pair<double, double>> pairs;
            for (const Scores& s : scores) {
                if (s.usable && ProbCutStage(s.empties) == stage)
                    pairs.emplace_back(s.byDepth[ProbCutShallowDepth(depth)], s.byDepth[depth]);
            }
            ProbCutReport report{stage, depth, static_cast<int>(pairs.size()), {}};
            if (report.pairs >= kLeastPairs) {
                report.fit = FitLine(pairs);
                // A shallow score that hardly foretells the deep one cuts nothing.
                if (report.fit.slope < 0.2) report.fit.sigma = 0;
            }
            table[stage][depth] = report.fit;
            reports.push_back(report);
        }
    }
    return table;
}

}  // namespace discora::fit

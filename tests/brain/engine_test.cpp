#include "brain/engine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <string>
#include <thread>

#include "brain/endgame.h"
#include "brain/probcut.h"
#include "engine_reference.h"
#include "random_positions.h"
#include "support/board_picture.h"

namespace discora {
namespace {

using test::PictureOf;
using test::PlainDepthScore;
using test::PlainExactScore;
using test::PlainPlay;

int Empties(const BoardArray& board) {
    int n = 0;
    for (int col = 1; col <= 8; ++col)
        for (int row = 1; row <= 8; ++row)
            n += board(col, row) != Cell::Black && board(col, row) != Cell::White;
    return n;
}

std::string Where(std::size_t i, const BoardArray& board, int side) {
    return "position " + std::to_string(i) + ", side " + std::to_string(side) + "\n" +
           PictureOf(board);
}

// Pruning, the table and the move order may change how fast the score is found, never the score:
// at every small depth the engine's score is the full-width score, and its move earns it.
TEST(EngineBestMove, DepthSearchScoresAsTheFullWidthSearch) {
    const auto positions = test::RandomPositions(77031, 90);
    const std::atomic<bool> cancel{false};
    int searched = 0;
    for (std::size_t i = 0; i < positions.size(); ++i) {
        const auto& [board, side] = positions[i];
        const int depth = 1 + static_cast<int>(i % 4);
        const auto choice = EngineBestMove(board, side, {.max_depth = depth}, cancel);
        if (test::PlainMoves(board, side).empty()) {
            EXPECT_FALSE(choice) << Where(i, board, side);
            continue;
        }
        ASSERT_TRUE(choice) << Where(i, board, side);
        const int plain = PlainDepthScore(board, side, depth);
        EXPECT_EQ(choice->score, plain) << Where(i, board, side) << "depth " << depth;
        const int ofChosen =
            -PlainDepthScore(PlainPlay(board, side, choice->col, choice->row), 1 - side, depth - 1);
        EXPECT_EQ(ofChosen, plain) << Where(i, board, side) << "depth " << depth << ", chose "
                                   << choice->col << "," << choice->row;
        EXPECT_FALSE(choice->exact);
        ++searched;
    }
    EXPECT_GT(searched, 60);
}

// The solver's score is the exact result by plain alpha-beta over every line, and its move
// reaches it.
TEST(EngineBestMove, SolverScoresAsBruteForce) {
    const auto positions = test::RandomPositions(5150, 900);
    const std::atomic<bool> cancel{false};
    const EngineLimits solveAll{.solve_endgame = true, .endgame_empties = 64};
    int solved = 0;
    int withHighlight = 0;
    for (std::size_t i = 0; i < positions.size(); ++i) {
        const auto& [board, side] = positions[i];
        if (Empties(board) > 12 || test::PlainMoves(board, side).empty()) continue;
        const auto choice = EngineBestMove(board, side, solveAll, cancel);
        ASSERT_TRUE(choice) << Where(i, board, side);
        EXPECT_TRUE(choice->exact);
        const int exact = PlainExactScore(board, side);
        EXPECT_EQ(choice->score, exact) << Where(i, board, side);
        EXPECT_EQ(-PlainExactScore(PlainPlay(board, side, choice->col, choice->row), 1 - side),
                  exact)
            << Where(i, board, side) << "chose " << choice->col << "," << choice->row;
        ++solved;
        if (PictureOf(board).find('H') != std::string::npos) ++withHighlight;
    }
    // Enough positions, some with highlighted squares, for the agreement to mean something.
    EXPECT_GT(solved, 80);
    EXPECT_GT(withHighlight, 5);
}

// Knowing only whether the game is won is enough to keep a won game won: the win/loss solver's
// outcome has the sign of the exact score, and the engine's move keeps that outcome. A lost
// position keeps the depth search's move, which loses like every other.
TEST(EngineBestMove, WinLossSolveKeepsTheOutcomeOfPerfectPlay) {
    const auto positions = test::RandomPositions(31337, 900);
    const std::atomic<bool> cancel{false};
    const EngineLimits winLossOnly{.solve_endgame = true, .win_loss_empties = 64};
    const auto sign = [](int score) { return (score > 0) - (score < 0); };
    int solved = 0;
    int outcomes[3] = {};
    for (std::size_t i = 0; i < positions.size(); ++i) {
        const auto& [board, side] = positions[i];
        if (Empties(board) > 12 || test::PlainMoves(board, side).empty()) continue;
        const int exact = PlainExactScore(board, side);

        const bits::ThinkingClock clock(false);
        bits::SearchRun run(bits::PositionOf(board).highlight, cancel, clock,
                            bits::SearchRun::kNoLimit);
        bits::TranspositionTable table(12);
        bits::EndgameSolver solver(run, table);
        const auto outcome = solver.SolveRootWinLoss(test::SidesOf(board, side), -1);
        ASSERT_TRUE(outcome) << Where(i, board, side);
        EXPECT_EQ(outcome->score, sign(exact)) << Where(i, board, side);

        const auto choice = EngineBestMove(board, side, winLossOnly, cancel);
        ASSERT_TRUE(choice) << Where(i, board, side);
        EXPECT_FALSE(choice->exact);
        const int reached =
            -PlainExactScore(PlainPlay(board, side, choice->col, choice->row), 1 - side);
        EXPECT_EQ(sign(reached), sign(exact))
            << Where(i, board, side) << "chose " << choice->col << "," << choice->row;
        ++solved;
        ++outcomes[sign(exact) + 1];
    }
    EXPECT_GT(solved, 80);
    // Wins, draws and losses all among them.
    for (int n : outcomes) EXPECT_GT(n, 0);
}

// The fits that ship are whole: every stage a depth search meets, at every depth fitted, has a
// spread to cut with and a shallow score that foretells the deep one.
TEST(SelectiveSearch, ShippedFitsCoverEveryStageAndDepth) {
    const bits::ProbCutTable& fits = bits::ShippedProbCutFits();
    for (int empties = 10; empties <= 60; empties += 10) {
        for (int depth = bits::kProbCutMinDepth; depth <= bits::kProbCutMaxDepth; ++depth) {
            const bits::ProbCutFit& fit = bits::ProbCutFitFor(fits, depth, empties);
            EXPECT_GT(fit.sigma, 50) << empties << " empties, depth " << depth;
            EXPECT_LT(fit.sigma, 2000) << empties << " empties, depth " << depth;
            EXPECT_GT(fit.slope, 0.5) << empties << " empties, depth " << depth;
            EXPECT_LT(fit.slope, 1.5) << empties << " empties, depth " << depth;
        }
    }
}

// Cutting subtrees may cost a little, never much: measured by the full-width search, the
// selective search's move is on average within a fraction of a counter of the best move, where
// a move at random gives away several counters. Both levels' margins are held to that.
class SelectiveMargin : public testing::TestWithParam<double> {};

TEST_P(SelectiveMargin, ItsMovesAreNearlyAsGoodAsTheFullWidthOnes) {
    const auto positions = test::RandomPositions(4711, 400);
    const std::atomic<bool> cancel{false};
    constexpr int kDepth = 7;
    const EngineLimits limits{
        .max_depth = kDepth, .selective = true, .selective_margin = GetParam()};
    long long selectiveLoss = 0;
    long long randomLoss = 0;
    int searched = 0;
    for (std::size_t i = 0; i < positions.size() && searched < 40; ++i) {
        const auto& [board, side] = positions[i];
        const auto legal = test::PlainMoves(board, side);
        if (Empties(board) < 24 || legal.size() < 3) continue;
        const auto choice = EngineBestMove(board, side, limits, cancel);
        ASSERT_TRUE(choice) << Where(i, board, side);

        const bits::ThinkingClock clock(false);
        bits::SearchRun run(bits::PositionOf(board).highlight, cancel, clock,
                            bits::SearchRun::kNoLimit);
        bits::TranspositionTable table(16);
        bits::MidgameSearch fullWidth(run, table);
        const auto scoreOf = [&](std::pair<int, int> move) {
            const auto after =
                test::SidesOf(PlainPlay(board, side, move.first, move.second), 1 - side);
            return -fullWidth.Search(after, kDepth - 1, -bits::kScoreBound - 1,
                                     bits::kScoreBound + 1);
        };
        int best = -bits::kScoreBound - 1;
        for (const auto& move : legal) best = std::max(best, scoreOf(move));
        selectiveLoss += best - scoreOf({choice->col, choice->row});
        randomLoss += best - scoreOf(legal[i % legal.size()]);
        ++searched;
    }
    ASSERT_EQ(searched, 40);
    EXPECT_LT(selectiveLoss / searched, 100) << "random moves: " << randomLoss / searched;
    EXPECT_GT(randomLoss / searched, 300);
}

INSTANTIATE_TEST_SUITE_P(EngineLevels, SelectiveMargin,
                         testing::Values(LimitsForAdvanced().selective_margin,
                                         LimitsForMaster().selective_margin));

// A clock that runs out in the middle of the depth search or of the solver still leaves a legal
// move: the one the last finished step found, never a half-searched one or none.
TEST(EngineBestMove, SearchStoppedByTheClockPlaysALegalMove) {
    const auto positions = test::RandomPositions(60417, 400);
    const std::atomic<bool> cancel{false};
    const EngineLimits hurried{
        .time_ms = 3, .solve_endgame = true, .endgame_empties = 64, .processor_time = true};
    int tried = 0;
    for (std::size_t i = 0; i < positions.size(); ++i) {
        const auto& [board, side] = positions[i];
        const auto legal = test::PlainMoves(board, side);
        if (Empties(board) < 14 || legal.empty()) continue;
        const auto choice = EngineBestMove(board, side, hurried, cancel);
        ASSERT_TRUE(choice) << Where(i, board, side);
        EXPECT_NE(std::find(legal.begin(), legal.end(), std::pair{choice->col, choice->row}),
                  legal.end())
            << Where(i, board, side) << "chose " << choice->col << "," << choice->row;
        if (++tried == 40) break;
    }
    EXPECT_EQ(tried, 40);
}

// Under a time limit the next iteration starts only while less than the level's share of the
// time has gone: none after the first when the share is nil, every one up to the depth limit
// when the share is the whole time and the time is ample.
TEST(EngineBestMove, NewIterationsStartOnlyWithinTheirShareOfTheTime) {
    const BoardArray start = test::StartBoard();
    const std::atomic<bool> cancel{false};
    const struct {
        double share;
        int depth;
    } cases[] = {{0.0, 1}, {1.0, 6}};
    for (const auto& c : cases) {
        const EngineLimits limits{.time_ms = 600000,
                                  .max_depth = 6,
                                  .new_iteration_share = c.share,
                                  .processor_time = true};
        const auto choice = EngineBestMove(start, 0, limits, cancel);
        ASSERT_TRUE(choice);
        EXPECT_EQ(choice->depth, c.depth) << "share " << c.share;
    }
}

TEST(EngineBestMove, CancelledSearchNeverMoves) {
    const BoardArray start = test::StartBoard();
    const EngineLimits endless{};  // no time or depth limit: only the flag can end it
    {
        const std::atomic<bool> cancelled{true};
        EXPECT_FALSE(EngineBestMove(start, 0, endless, cancelled));
    }
    std::atomic<bool> cancel{false};
    std::optional<EngineChoice> choice{EngineChoice{}};
    std::thread worker([&] { choice = EngineBestMove(start, 0, endless, cancel); });
    cancel = true;
    worker.join();
    EXPECT_FALSE(choice);
}

TEST(EngineBestMove, NoMoveForTheSideToMove) {
    const BoardArray board = test::BoardFromPicture(
        "WBBBBBBB\n"
        "BBBBBBBB\n"
        "BBBBBBBB\n"
        "BBBBBBBB\n"
        "BBBBBBB.\n"
        "BBBBBBBB\n"
        "BBBBBBBB\n"
        "BBBBBBBB\n");
    const std::atomic<bool> cancel{false};
    EXPECT_FALSE(EngineBestMove(board, 0, LimitsForMaster(), cancel));
    EXPECT_FALSE(EngineBestMove(board, 1, LimitsForAdvanced(), cancel));
}

}  // namespace
}  // namespace discora

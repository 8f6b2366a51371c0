/*
 * Checks how a level search delivers its move: levels 1 to 4 answer inside Start, while the two
 * engine levels queue their work and answer when the worker is run. The fixture joins a
 * hand-driven worker, a recording engine and the search, so a test decides when the thinking
 * happens. A test starts a search, may cancel, destroy or replace it while the work waits, then
 * calls RunAll and compares what the engine was asked with what came back.
 */
#include "game/move_search.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "core/game_state.h"
#include "support/board_picture.h"
#include "support/manual_worker.h"

namespace discora {
namespace {

using test::ManualWorker;
using test::StartBoard;

// An engine that answers (col, row) and keeps what it was asked; `during` runs while it thinks.
struct RecordingEngine {
    struct Call {
        BoardArray board;
        int side;
        int level;
    };
    std::vector<Call> calls;
    std::function<void(const std::atomic<bool>& cancel)> during;
    ChosenSquare answer{4, 3};

    // The returned function points back at this object, so `answer` and `during` may still be
    // changed after the search has been built. The engine must therefore stay in place as long as
    // the search can call it.
    EngineSearch Search() {
        return [this](const BoardArray& board, int side, int level,
                      const std::atomic<bool>& cancel) -> std::optional<ChosenSquare> {
            // Recorded before `during` runs, so a search cancelled in mid-thought still counts as
            // a call.
            calls.push_back({board, side, level});
            if (during) during(cancel);
            return answer;
        };
    }
};

class MoveSearchTest : public ::testing::Test {
  protected:
    // Starts a search at `level` for black on the opening; the answers land in `answers`.
    void StartAt(int level) {
        search->Start(StartBoard(), 0, level,
                      [this](std::optional<ChosenSquare> chosen) { answers.push_back(chosen); });
    }

    ManualWorker worker;
    RecordingEngine engine;
    // Built from the worker and the engine, so it must be declared after both. The pointer lets a
    // test destroy the search while its job is still queued.
    std::unique_ptr<LevelSearch> search =
        std::make_unique<LevelSearch>(worker.Runner(), engine.Search());
    std::vector<std::optional<ChosenSquare>> answers;
};

TEST_F(MoveSearchTest, ClassicLevelsAnswerAtOnceWithTheTwoPlySearch) {
    for (int level : {1, 2, 3, 4}) {
        answers.clear();
        StartAt(level);
        ASSERT_EQ(answers.size(), 1u) << "level " << level;
        const auto expected = FindBestMove(StartBoard(), 0, level);
        ASSERT_TRUE(answers[0] && expected);
        EXPECT_EQ(answers[0]->col, expected->col);
        EXPECT_EQ(answers[0]->row, expected->row);
        EXPECT_FALSE(search->Running());
    }
    // Nothing was queued and the engine was not asked, so the answers came from inside Start
    // alone.
    EXPECT_FALSE(worker.Pending());
    EXPECT_TRUE(engine.calls.empty());
}

TEST_F(MoveSearchTest, EngineLevelsThinkOffTheCallersThreadAndAnswerOnce) {
    for (int level : {int{kAdvanced}, int{kMaster}}) {
        answers.clear();
        engine.calls.clear();
        StartAt(level);
        EXPECT_TRUE(answers.empty()) << "answered inside Start";
        EXPECT_TRUE(search->Running());
        worker.RunAll();
        ASSERT_EQ(engine.calls.size(), 1u);
        EXPECT_EQ(engine.calls[0].level, level);
        EXPECT_EQ(engine.calls[0].side, 0);
        EXPECT_TRUE(engine.calls[0].board.SameSquares(StartBoard()));
        ASSERT_EQ(answers.size(), 1u);
        ASSERT_TRUE(answers[0]);
        EXPECT_EQ(answers[0]->col, 4);
        EXPECT_EQ(answers[0]->row, 3);
        EXPECT_FALSE(search->Running());
    }
}

TEST_F(MoveSearchTest, ACancelledSearchNeverAnswers) {
    // Cancelled before the worker took it up: the engine does not even start.
    StartAt(kMaster);
    search->Cancel();
    EXPECT_FALSE(search->Running());
    worker.RunAll();
    EXPECT_TRUE(engine.calls.empty());
    EXPECT_TRUE(answers.empty());

    // Cancelled while the engine thinks: the engine is told, and its answer is dropped.
    bool toldToStop = false;
    engine.during = [&](const std::atomic<bool>& cancel) {
        // Cancel runs inside the engine's own call, and the flag the engine was handed must
        // already be set when it returns.
        search->Cancel();
        toldToStop = cancel;
    };
    StartAt(kMaster);
    worker.RunAll();
    EXPECT_TRUE(toldToStop);
    EXPECT_TRUE(answers.empty());

    // The search is gone before its answer comes back.
    engine.during = nullptr;
    StartAt(kAdvanced);
    // The queued job now outlives the search and must cope with that. `during` was cleared first
    // because its lambda would call Cancel through the empty pointer.
    search.reset();
    worker.RunAll();
    EXPECT_TRUE(answers.empty());
}

TEST_F(MoveSearchTest, ANewSearchReplacesTheRunningOne) {
    StartAt(kMaster);
    // Set before either job has run, so both searches would give (3, 4). The single call and its
    // side 1, not the square, show that the second search answered.
    engine.answer = {3, 4};
    search->Start(StartBoard(), 1, kAdvanced,
                  [this](std::optional<ChosenSquare> chosen) { answers.push_back(chosen); });
    worker.RunAll();
    ASSERT_EQ(engine.calls.size(), 1u) << "the replaced search still thought";
    EXPECT_EQ(engine.calls[0].side, 1);
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0]->col, 3);
    EXPECT_EQ(answers[0]->row, 4);
}

}  // namespace
}  // namespace discora

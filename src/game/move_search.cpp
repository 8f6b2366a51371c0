#include "game/move_search.h"

#include <utility>

#include "core/game_state.h"

namespace discora {

struct LevelSearch::Job {
    BoardArray board;
    int side = 0;
    int level = 0;
    std::atomic<bool> cancel{false};
    // Written by the worker, read by the game's thread after the runner has handed it back.
    std::optional<ChosenSquare> chosen;
    // Game's thread only.
    bool answered = false;
};

LevelSearch::LevelSearch(RunOffThread runOffThread, EngineSearch engine)
    : runOffThread_(std::move(runOffThread)), engine_(std::move(engine)) {}

LevelSearch::~LevelSearch() {
    Cancel();
}

void LevelSearch::Start(const BoardArray& board, int side, int level, SearchDone done) {
    Cancel();
    if (!IsEngineLevel(level)) {
        done(FindBestMove(board, side, level));
        return;
    }
    auto job = std::make_shared<Job>();
    job->board = board;
    job->side = side;
    job->level = level;
    job_ = job;
    // The work holds its own job and engine, so that neither goes away under it; the answer
    // looks at the job's flag alone, not at this search, which may be gone by then.
    runOffThread_(
        [job, engine = engine_] {
            if (!job->cancel) job->chosen = engine(job->board, job->side, job->level, job->cancel);
        },
        [job, done = std::move(done)] {
            if (job->cancel) return;
            job->answered = true;
            done(job->chosen);
        });
}

void LevelSearch::Cancel() {
    if (job_) job_->cancel = true;
    job_.reset();
}

bool LevelSearch::Running() const {
    return job_ && !job_->answered && !job_->cancel;
}

}  // namespace discora

#pragma once

#include <deque>
#include <functional>
#include <utility>

#include "game/move_search.h"

namespace discora::test {

// Work handed off the game's thread, held until the test lets it run: RunOne does the oldest
// job's work and then its answer, as a worker thread and the event loop would.
class ManualWorker {
  public:
    RunOffThread Runner() {
        return [this](std::function<void()> work, std::function<void()> then) {
            jobs_.emplace_back(std::move(work), std::move(then));
        };
    }
    bool Pending() const { return !jobs_.empty(); }
    void RunOne() {
        auto job = std::move(jobs_.front());
        jobs_.pop_front();
        job.first();
        job.second();
    }
    void RunAll() {
        while (Pending()) RunOne();
    }

  private:
    std::deque<std::pair<std::function<void()>, std::function<void()>>> jobs_;
};

}  // namespace discora::test

#pragma once

#include <optional>
#include <utility>

#include "brain/search.h"
#include "game/move_search.h"

namespace discora::test {

// The computer's search for tests: the two-ply search's choice, answered inside Start, or, with
// answerLater, held until Answer() as a search on another thread would answer.
class FakeSearch final : public MoveSearch {
  public:
    bool answerLater = false;
    int starts = 0;
    int cancels = 0;
    int lastLevel = 0;

    void Start(const BoardArray& board, int side, int level, SearchDone done) override {
        ++starts;
        lastLevel = level;
        const auto chosen = FindBestMove(board, side, level);
        if (!answerLater) {
            done(chosen);
            return;
        }
        pending_ = [done = std::move(done), chosen] { done(chosen); };
    }
    void Cancel() override {
        if (pending_) ++cancels;
        pending_ = nullptr;
    }
    bool Running() const override { return static_cast<bool>(pending_); }

    // The held answer comes back.
    void Answer() {
        if (auto answer = std::exchange(pending_, nullptr)) answer();
    }

  private:
    std::function<void()> pending_;
};

}  // namespace discora::test

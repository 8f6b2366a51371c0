#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <optional>

#include "brain/search.h"
#include "core/board.h"

namespace discora {

// What a search answers: the chosen square, or nothing when the side has no move.
using SearchDone = std::function<void(std::optional<ChosenSquare> chosen)>;

// The computer's search as the game's flow sees it: started for a position, answered once on
// the game's thread, and cancellable until it answers.
class MoveSearch {
  public:
    virtual ~MoveSearch() = default;

    // Searches for `side` (0 black, 1 white) on `board` at `level`. done follows once, on the
    // game's thread: the classic levels answer inside this call, the engine's levels later, from
    // the event loop. A search started while another runs cancels the other.
    virtual void Start(const BoardArray& board, int side, int level, SearchDone done) = 0;
    // Ends the running search at once: its done is never called. Nothing when none runs.
    virtual void Cancel() = 0;
    // True from Start of an engine level's search until it answers or is cancelled.
    virtual bool Running() const = 0;
};

// Runs work on another thread, then runs `then` on the game's thread, from its event loop and
// never from inside this call. A `then` whose runner has gone is dropped.
using RunOffThread = std::function<void(std::function<void()> work, std::function<void()> then)>;

// What the engine's levels think with: the square for `side` at `level`, or nothing when the
// side has no move. It gives up soon after `cancel` becomes true (its answer is then dropped).
using EngineSearch = std::function<std::optional<ChosenSquare>(
    const BoardArray& board, int side, int level, const std::atomic<bool>& cancel)>;

// The search of every level: Beginner, Intermediate and Expert (and the 4 of old files) by the
// two-ply search on the caller's thread, Advanced and Master by the engine on another thread.
class LevelSearch final : public MoveSearch {
  public:
    LevelSearch(RunOffThread runOffThread, EngineSearch engine);
    // Cancels a running search, whose answer may still come back to nobody.
    ~LevelSearch() override;
    LevelSearch(const LevelSearch&) = delete;
    LevelSearch& operator=(const LevelSearch&) = delete;

    void Start(const BoardArray& board, int side, int level, SearchDone done) override;
    void Cancel() override;
    bool Running() const override;

    // The engine the coming searches think with (tests give one of their own).
    void SetEngine(EngineSearch engine) { engine_ = std::move(engine); }

  private:
    struct Job;

    RunOffThread runOffThread_;
    EngineSearch engine_;
    // The latest engine search: its own cancel flag, so that the answer of a search cancelled or
    // replaced is told apart from the answer of the running one.
    std::shared_ptr<Job> job_;
};

}  // namespace discora

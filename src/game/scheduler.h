#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <utility>

namespace discora {

// Runs the game's timed steps later on the game's thread, from its event loop: a step never runs
// inside the call that sets it. Whatever is under way in the game is a step set here, so ending
// it is one Cancel or CancelAll, never a flag read after a wait.
class Scheduler {
  public:
    // Names one step that has been set; 0 names none.
    using Token = std::uint64_t;

    virtual ~Scheduler() = default;

    // Runs step once, milliseconds of game time from now.
    virtual Token After(int milliseconds, std::function<void()> step) = 0;
    // The step will not run. Nothing when it has run or was cancelled.
    virtual void Cancel(Token token) = 0;
    virtual void CancelAll() = 0;

    // While a modal box is open the game stands still: a step whose time comes waits until the
    // last Hold is released, and then runs, in the order the steps were due.
    void Hold() { ++holds_; }
    void Release() {
        if (holds_ > 0 && --holds_ == 0) Resume();
    }
    bool Held() const { return holds_ > 0; }

  protected:
    // The last Hold has been released: the steps that came due meanwhile go on.
    virtual void Resume() = 0;

  private:
    int holds_ = 0;
};

// Holds the scheduler for as long as it lives: around a modal box or file dialog.
class SchedulerHold {
  public:
    explicit SchedulerHold(Scheduler& scheduler) : scheduler_(scheduler) { scheduler_.Hold(); }
    ~SchedulerHold() { scheduler_.Release(); }
    SchedulerHold(const SchedulerHold&) = delete;
    SchedulerHold& operator=(const SchedulerHold&) = delete;

  private:
    Scheduler& scheduler_;
};

// A scheduler on a clock that moves only when told to: the tests' clock, and that of any run
// that must not depend on real time.
class ManualScheduler final : public Scheduler {
  public:
    Token After(int milliseconds, std::function<void()> step) override;
    void Cancel(Token token) override { steps_.erase(token); }
    void CancelAll() override { steps_.clear(); }

    // Moves the clock on by milliseconds, running each step as its time comes (steps due at the
    // same time in the order they were set), the clock standing at the step's time while it
    // runs. Steps that a step sets run too, when they fall due within the span. While held the
    // clock moves and the steps wait.
    void Advance(int milliseconds);
    // Runs every step until none is left, or until `limit` milliseconds have passed.
    void RunUntilIdle(int limit = 600'000);

    std::int64_t Now() const { return now_; }
    std::size_t Pending() const { return steps_.size(); }

  protected:
    void Resume() override { Advance(0); }

  private:
    struct Step {
        std::int64_t due;
        std::function<void()> run;
    };
    // Tokens grow, so that the map walks steps of the same time in the order they were set.
    std::map<Token, Step> steps_;
    std::int64_t now_ = 0;
    Token next_ = 0;
};

}  // namespace discora

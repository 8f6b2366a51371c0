#pragma once

#include <QObject>
#include <chrono>
#include <map>
#include <memory>

#include "game/scheduler.h"

class QTimer;

namespace discora {

// The game's scheduler on Qt: each step a single-shot timer on the game clock (ClockMs), so that
// the tests' clock scale and the monkey's virtual clock time it as they time everything else.
// A step that comes due while the scheduler is held waits, its timer stopped, until the release;
// then every step due by then runs in the order of its time, whether its timer had fired yet or not.
class TimerScheduler final : public QObject, public Scheduler {
  public:
    TimerScheduler() = default;
    ~TimerScheduler() override;

    Token After(int milliseconds, std::function<void()> step) override;
    void Cancel(Token token) override;
    void CancelAll() override;

    std::size_t Pending() const { return steps_.size(); }

  protected:
    void Resume() override;

  private:
    struct Step {
        QTimer* timer;  // null once the step is due and waits for a release
        std::function<void()> run;
        std::chrono::steady_clock::time_point due;
    };
    // Starts the step's timer.
    void Arm(Token token, int realMilliseconds);
    void Fire(Token token);
    void Drop(Step& step);

    std::map<Token, Step> steps_;
    Token next_ = 0;
};

}  // namespace discora

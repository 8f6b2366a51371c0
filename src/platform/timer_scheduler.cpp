#include "platform/timer_scheduler.h"

#include <QTimer>
#include <utility>

#include "platform/game_clock.h"

namespace discora {

TimerScheduler::~TimerScheduler() {
    CancelAll();
}

Scheduler::Token TimerScheduler::After(int milliseconds, std::function<void()> step) {
    const Token token = ++next_;
    steps_.emplace(token, Step{nullptr, std::move(step)});
    Arm(token, ClockMs(milliseconds));
    return token;
}

void TimerScheduler::Arm(Token token, int realMilliseconds) {
    auto* timer = new QTimer(this);
    timer->setSingleShot(true);
    timer->setTimerType(Qt::PreciseTimer);
    connect(timer, &QTimer::timeout, this, [this, token] { Fire(token); });
    steps_.at(token).timer = timer;
    timer->start(realMilliseconds);
}

void TimerScheduler::Drop(Step& step) {
    if (!step.timer) return;
    step.timer->stop();
    // The timer may be the one whose timeout is being handled.
    step.timer->deleteLater();
    step.timer = nullptr;
}

void TimerScheduler::Cancel(Token token) {
    const auto it = steps_.find(token);
    if (it == steps_.end()) return;
    Drop(it->second);
    steps_.erase(it);
}

void TimerScheduler::CancelAll() {
    for (auto& [token, step] : steps_) Drop(step);
    steps_.clear();
    due_.clear();
}

void TimerScheduler::Fire(Token token) {
    const auto it = steps_.find(token);
    if (it == steps_.end()) return;
    Drop(it->second);
    if (Held()) {
        due_.push_back(token);
        return;
    }
    const std::function<void()> run = std::move(it->second.run);
    steps_.erase(it);
    run();
}

void TimerScheduler::Resume() {
    // Released from the handler that closed the box: the waiting steps run from the event loop,
    // each as a step of its own.
    for (const Token token : std::exchange(due_, {}))
        if (steps_.count(token)) Arm(token, 0);
}

}  // namespace discora

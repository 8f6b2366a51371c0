#include "platform/timer_scheduler.h"

#include <QTimer>
#include <algorithm>
#include <utility>
#include <vector>

#include "platform/game_clock.h"

namespace discora {

TimerScheduler::~TimerScheduler() {
    CancelAll();
}

Scheduler::Token TimerScheduler::After(int milliseconds, std::function<void()> step) {
    const Token token = ++next_;
    const int realMilliseconds = ClockMs(milliseconds);
    steps_.emplace(token, Step{nullptr, std::move(step),
                               std::chrono::steady_clock::now() +
                                   std::chrono::milliseconds(realMilliseconds)});
    Arm(token, realMilliseconds);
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
}

void TimerScheduler::Fire(Token token) {
    const auto it = steps_.find(token);
    if (it == steps_.end()) return;
    Drop(it->second);
    if (Held()) return;
    const std::function<void()> run = std::move(it->second.run);
    steps_.erase(it);
    run();
}

void TimerScheduler::Resume() {
    // Released from the handler that closed the box: the steps due by now run from the event
    // loop, each as a step of its own, in the order of their times. A step whose timer has not
    // fired yet, though its time has passed, takes its place among them.
    const auto now = std::chrono::steady_clock::now();
    std::vector<std::pair<std::chrono::steady_clock::time_point, Token>> due;
    for (const auto& [token, step] : steps_)
        if (!step.timer || step.due <= now) due.emplace_back(step.due, token);
    std::sort(due.begin(), due.end());
    for (const auto& [time, token] : due) {
        Drop(steps_.at(token));
        Arm(token, 0);
    }
}

}  // namespace discora

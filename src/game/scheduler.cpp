/*
 * Runs timed steps on a clock moved by hand: Advance takes the due steps one by one, earliest
 * first, and RunUntilIdle jumps from one due time to the next.
 */
#include "game/scheduler.h"

#include <algorithm>

namespace discora {

Scheduler::Token ManualScheduler::After(int milliseconds, std::function<void()> step) {
    const Token token = ++next_;
    steps_.emplace(token, Step{now_ + std::max(0, milliseconds), std::move(step)});
    return token;
}

void ManualScheduler::Advance(int milliseconds) {
    const std::int64_t end = now_ + std::max(0, milliseconds);
    while (!Held()) {
        // Searched afresh each round, since a step may set or cancel others; the strict < keeps
        // the older token on a tie.
        auto first = steps_.end();
        for (auto it = steps_.begin(); it != steps_.end(); ++it)
            if (it->second.due <= end && (first == steps_.end() || it->second.due < first->second.due))
                first = it;
        if (first == steps_.end()) break;
        // A step overdue after a Hold must not turn the clock back.
        now_ = std::max(now_, first->second.due);
        // Taken out of the map before it runs, so that the step may itself call After or
        // CancelAll.
        const std::function<void()> run = std::move(first->second.run);
        steps_.erase(first);
        run();
    }
    now_ = std::max(now_, end);
}

void ManualScheduler::RunUntilIdle(int limit) {
    const std::int64_t end = now_ + limit;
    while (!steps_.empty() && !Held() && now_ < end) {
        std::int64_t due = end;
        for (const auto& [token, step] : steps_) due = std::min(due, step.due);
        Advance(static_cast<int>(due - now_));
        if (due == end) break;
    }
}

}  // namespace discora

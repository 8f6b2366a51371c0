#include "monkey/virtual_clock.h"

#include <qpa/qwindowsysteminterface.h>

#include <QCoreApplication>
#include <QThread>
#include <algorithm>

namespace discora::monkey {

void VirtualClockDispatcher::registerTimer(int timerId, qint64 interval, Qt::TimerType timerType,
                                           QObject* object) {
    timers_.push_back({timerId, interval, timerType, object, now_ + interval, nextOrder_++, false});
}

bool VirtualClockDispatcher::unregisterTimer(int timerId) {
    const auto it = std::find_if(timers_.begin(), timers_.end(),
                                 [timerId](const Timer& t) { return t.id == timerId; });
    if (it == timers_.end()) return false;
    timers_.erase(it);
    return true;
}

bool VirtualClockDispatcher::unregisterTimers(QObject* object) {
    const auto before = timers_.size();
    std::erase_if(timers_, [object](const Timer& t) { return t.object == object; });
    return timers_.size() != before;
}

QList<QAbstractEventDispatcher::TimerInfo> VirtualClockDispatcher::registeredTimers(
    QObject* object) const {
    QList<TimerInfo> list;
    for (const Timer& t : timers_)
        if (t.object == object) list.append(TimerInfo(t.id, static_cast<int>(t.interval), t.type));
    return list;
}

int VirtualClockDispatcher::remainingTime(int timerId) {
    const Timer* t = Find(timerId);
    return t ? static_cast<int>(std::max<std::int64_t>(0, t->due - now_)) : -1;
}

VirtualClockDispatcher::Timer* VirtualClockDispatcher::Find(int timerId) {
    for (Timer& t : timers_)
        if (t.id == timerId) return &t;
    return nullptr;
}

bool VirtualClockDispatcher::FireDueTimers() {
    // The due timers are picked first: a handler may set, stop or restart timers, and run a
    // nested loop that comes back here.
    std::vector<std::pair<std::uint64_t, int>> due;
    for (const Timer& t : timers_)
        if (t.due <= now_ && !t.firing) due.emplace_back(t.order, t.id);
    std::sort(due.begin(), due.end());
    bool sent = false;
    for (const auto& [order, id] : due) {
        Timer* t = Find(id);
        if (!t || t->firing || t->due > now_ || t->order != order) continue;
        // As Qt's own timers: the next time counts from now, and a timer whose handler is
        // still running (in a nested loop) is not sent again meanwhile.
        t->due = now_ + t->interval;
        t->order = nextOrder_++;
        t->firing = true;
        QObject* object = t->object;
        QTimerEvent event(id);
        QCoreApplication::sendEvent(object, &event);
        if (Timer* after = Find(id)) after->firing = false;
        sent = true;
        if (interrupted_) break;
    }
    return sent;
}

bool VirtualClockDispatcher::OtherEventsWaiting() const {
    return woken_ || interrupted_ || QWindowSystemInterface::windowSystemEventsQueued() > 0;
}

bool VirtualClockDispatcher::processEvents(QEventLoop::ProcessEventsFlags flags) {
    interrupted_ = false;
    emit awake();
    woken_ = false;
    bool handled = QWindowSystemInterface::sendWindowSystemEvents(flags);
    QCoreApplication::sendPostedEvents();
    if (interrupted_) return true;
    if (!(flags & QEventLoop::X11ExcludeTimers)) handled = FireDueTimers() || handled;
    if (handled) idleWakes_ = 0;
    if (handled || !(flags & QEventLoop::WaitForMoreEvents)) return handled;

    // Nothing to do now: where a real loop would sleep, the clock moves to the next timer.
    emit aboutToBlock();
    if (OtherEventsWaiting()) {
        // A real loop would not sleep either, and would burn the processor.
        constexpr int kMostIdleWakes = 100000;
        if (++idleWakes_ > kMostIdleWakes && onSpin) onSpin();
        return false;
    }
    idleWakes_ = 0;
    std::int64_t next = -1;
    for (const Timer& t : timers_)
        if (!t.firing && (next < 0 || t.due < next)) next = t.due;
    if (next < 0) {
        // No timer at all: only another thread can bring an event.
        QThread::msleep(1);
        return false;
    }
    now_ = std::max(now_, next);
    emit awake();
    return FireDueTimers();
}

}  // namespace discora::monkey

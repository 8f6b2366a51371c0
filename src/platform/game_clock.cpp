#include "platform/game_clock.h"

#include <QAbstractEventDispatcher>
#include <QEventLoop>
#include <QTimer>
#include <cmath>

namespace discora {

namespace {

double clockScale = 1.0;

}  // namespace

void SetClockScale(double scale) {
    clockScale = scale > 0 ? scale : 1.0;
}

int ClockMs(int milliseconds) {
    if (milliseconds <= 0) return 0;
    return std::max(1, static_cast<int>(std::lround(milliseconds * clockScale)));
}

void WaitInEventLoop(int milliseconds, const std::function<bool()>& endedEarly,
                     const std::function<void()>& onTime) {
    QEventLoop loop;
    QTimer timer;
    timer.setSingleShot(true);
    timer.setTimerType(Qt::PreciseTimer);
    QObject::connect(&timer, &QTimer::timeout, &loop, [&] {
        if (onTime) onTime();
        loop.quit();
    });
    QMetaObject::Connection early;
    if (endedEarly) {
        if (endedEarly()) return;
        // Whatever ends the wait early was set by an event; the loop checks before it sleeps.
        // It asks once: a loop nested in this wait (a dialog opened meanwhile) sleeps too, and
        // a quit asked on each of its sleeps would wake it again at once, for ever.
        early = QObject::connect(QAbstractEventDispatcher::instance(),
                                 &QAbstractEventDispatcher::aboutToBlock, &loop, [&] {
                                     if (!endedEarly()) return;
                                     QObject::disconnect(early);
                                     loop.quit();
                                 });
    }
    timer.start(ClockMs(milliseconds));
    loop.exec();
    QObject::disconnect(early);
}

}  // namespace discora

#pragma once

#include <QApplication>
#include <QElapsedTimer>
#include <QThread>
#include <functional>

namespace discora {

// Lets events run until pred holds or the time is up; returns pred().
inline bool WaitUntil(const std::function<bool()>& pred, int timeoutMs = 20000) {
    QElapsedTimer clock;
    clock.start();
    while (!pred() && clock.elapsed() < timeoutMs) {
        QApplication::processEvents();
        QThread::msleep(2);
    }
    return pred();
}

// Lets events run for the given real time.
inline void RunEventsFor(int ms) {
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < ms) {
        QApplication::processEvents();
        QThread::msleep(2);
    }
}

}  // namespace discora

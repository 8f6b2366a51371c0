#pragma once

#include <QAbstractEventDispatcher>
#include <atomic>
#include <cstdint>
#include <functional>
#include <vector>

namespace discora::monkey {

// The main thread's event dispatcher for the monkey: timers run on a clock of its own that
// moves only when nothing else is left to do, straight to the next timer due. A run is then a
// function of its input alone (the same seed gives the same interleaving of input, the game's
// timers and its nested waits, however loaded the machine), and no run waits in real time.
// Install it before the QApplication is made.
class VirtualClockDispatcher : public QAbstractEventDispatcher {
    Q_OBJECT
  public:
    VirtualClockDispatcher() = default;

    // Milliseconds since the start of the run on this clock.
    std::int64_t Now() const { return now_; }
    // Called when the loop keeps being woken without anything to do and so never sleeps: a
    // busy wait, which on this clock would never end.
    std::function<void()> onSpin;

    bool processEvents(QEventLoop::ProcessEventsFlags flags) override;
    void registerSocketNotifier(QSocketNotifier*) override {}
    void unregisterSocketNotifier(QSocketNotifier*) override {}
    void registerTimer(int timerId, qint64 interval, Qt::TimerType timerType,
                       QObject* object) override;
    bool unregisterTimer(int timerId) override;
    bool unregisterTimers(QObject* object) override;
    QList<TimerInfo> registeredTimers(QObject* object) const override;
    int remainingTime(int timerId) override;
    void wakeUp() override { woken_ = true; }
    void interrupt() override { interrupted_ = true; }

  private:
    struct Timer {
        int id;
        qint64 interval;
        Qt::TimerType type;
        QObject* object;
        std::int64_t due;
        std::uint64_t order;  // ties at the same time go in the order the timers were set
        bool firing;
    };
    Timer* Find(int timerId);
    // Sends the events of the timers due now, each once; true when any was sent.
    bool FireDueTimers();
    bool OtherEventsWaiting() const;

    std::vector<Timer> timers_;
    std::int64_t now_ = 0;
    std::uint64_t nextOrder_ = 0;
    int idleWakes_ = 0;
    std::atomic<bool> woken_{false};
    std::atomic<bool> interrupted_{false};
};

}  // namespace discora::monkey

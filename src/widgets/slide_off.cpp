/*
 * Moves a window step by step from a timer object that is the window's child and deletes itself
 * once the end is passed.
 */
#include "widgets/slide_off.h"

#include <QTimer>
#include <QWidget>

#include "platform/game_clock.h"

namespace discora {

namespace {

class Slide : public QObject {
  public:
    Slide(QWidget* window, int from, int to, int step, int pauseMs, std::function<void(int)> moveTo,
          std::function<void()> done)
        : QObject(window),
          at_(from),
          to_(to),
          step_(step),
          moveTo_(std::move(moveTo)),
          done_(std::move(done)) {
        timer_.setInterval(pauseMs > 0 ? ClockMs(pauseMs) : 0);
        connect(&timer_, &QTimer::timeout, this, &Slide::Step);
        // The first position is set before the constructor returns, without waiting out a pause.
        Step();
        timer_.start();
    }

  private:
    void Step() {
        // From 0 to 100 in steps of 30, moveTo_ gets 0, 30, 60 and 90; the next tick finds 120 and
        // ends the slide. The step must be positive.
        if (at_ > to_) {
            timer_.stop();
            auto done = std::move(done_);
            // Deletion waits for the event loop, so this object still exists while done runs.
            deleteLater();
            if (done) done();
            return;
        }
        moveTo_(at_);
        at_ += step_;
    }

    QTimer timer_;
    int at_;
    const int to_;
    const int step_;
    std::function<void(int)> moveTo_;
    std::function<void()> done_;
};

}  // namespace

void SlideOffScreen(QWidget* window, int fromTwips, int toTwips, int stepTwips, int pauseMs,
                    std::function<void(int twips)> moveTo, std::function<void()> done) {
    new Slide(window, fromTwips, toTwips, stepTwips, pauseMs, std::move(moveTo), std::move(done));
}

}  // namespace discora

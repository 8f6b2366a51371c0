// The game's timed wait: it lets events run, ends on time or early, and lets a loop nested in
// it sleep.
#include "platform/game_clock.h"

#include <gtest/gtest.h>

#include <QAbstractEventDispatcher>
#include <QEventLoop>
#include <QTimer>

namespace discora {
namespace {

// A wait that has been ended early while a dialog's loop runs inside it (a new game begun
// during the computer's pause): the dialog's loop goes on until the player closes it, and while
// it waits it sleeps. The wait's early end used to ask its loop to quit on every sleep of the
// inner loop, which woke that loop at once: the game spun on a whole core under the dialog.
TEST(GameClock, AWaitEndedEarlyLetsALoopInsideItSleep) {
    SetClockScale(1.0);
    bool ended = false;
    int sleeps = 0;
    QTimer::singleShot(0, [&] {
        ended = true;
        QEventLoop dialog;
        const auto count =
            QObject::connect(QAbstractEventDispatcher::instance(),
                             &QAbstractEventDispatcher::aboutToBlock, [&] { ++sleeps; });
        // The dialog stays open until the tenth time its loop is about to sleep, or for a
        // fifth of a second at most.
        const auto close = QObject::connect(QAbstractEventDispatcher::instance(),
                                            &QAbstractEventDispatcher::aboutToBlock, &dialog, [&] {
                                                if (sleeps >= 10) dialog.quit();
                                            });
        QTimer::singleShot(200, &dialog, &QEventLoop::quit);
        QTimer::singleShot(20, [] {});
        dialog.exec();
        QObject::disconnect(count);
        QObject::disconnect(close);
    });
    WaitInEventLoop(60000, [&] { return ended; });
    // Sleeping, the loop wakes only for its own timers: the one at 20 ms and the close.
    EXPECT_LT(sleeps, 10) << "the dialog's loop was woken at once each time it went to sleep";
}

}  // namespace
}  // namespace discora

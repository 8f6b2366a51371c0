// The thread the computer thinks on: work away from the game's thread, the answer back on it.
#include "platform/worker_thread.h"

#include <gtest/gtest.h>

#include <QThread>
#include <atomic>
#include <memory>
#include <vector>

#include "support/qt_wait.h"

namespace discora {
namespace {

TEST(WorkerThread, WorksAwayFromTheGameAndAnswersOnItsThreadInOrder) {
    WorkerThread worker;
    std::vector<int> answers;
    std::atomic<QThread*> workedOn{nullptr};
    QThread* answeredOn = nullptr;
    for (int n = 1; n <= 3; ++n) {
        worker.Run([&workedOn] { workedOn = QThread::currentThread(); },
                   [&answers, &answeredOn, n] {
                       answers.push_back(n);
                       answeredOn = QThread::currentThread();
                   });
    }
    EXPECT_TRUE(answers.empty()) << "answered inside Run";
    ASSERT_TRUE(WaitUntil([&] { return answers.size() == 3; }));
    EXPECT_EQ(answers, (std::vector<int>{1, 2, 3}));
    EXPECT_NE(workedOn.load(), QThread::currentThread());
    EXPECT_EQ(answeredOn, QThread::currentThread());
}

// Going away with work under way and more queued: the work under way ends when its owner
// cancels it, and no answer comes to anyone, not even one already posted.
TEST(WorkerThread, GoingAwayWaitsForTheCancelledWorkAndDropsTheAnswers) {
    auto worker = std::make_unique<WorkerThread>();
    std::atomic<bool> started{false}, cancel{false};
    int answers = 0;
    worker->Run(
        [&] {
            started = true;
            while (!cancel) QThread::yieldCurrentThread();
        },
        [&] { ++answers; });
    worker->Run([] {}, [&] { ++answers; });
    ASSERT_TRUE(WaitUntil([&] { return started.load(); }));
    cancel = true;
    worker.reset();
    QApplication::processEvents();
    EXPECT_EQ(answers, 0);
}

}  // namespace
}  // namespace discora

#pragma once

#include <QObject>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <utility>

namespace discora {

// A thread beside the game's for work that takes long (the computer's thinking). Jobs run one
// after the other; each one's `then` follows on the thread that owns this object, as a queued
// call from its event loop. The thread starts with the first job and sleeps while there is none.
class WorkerThread : public QObject {
  public:
    WorkerThread() = default;
    // Drops the jobs not yet begun and every `then` not yet run, and joins the thread: the job
    // under way is waited for, so its work must end soon once its owner has cancelled it.
    ~WorkerThread() override;
    WorkerThread(const WorkerThread&) = delete;
    WorkerThread& operator=(const WorkerThread&) = delete;

    void Run(std::function<void()> work, std::function<void()> then);

  private:
    void Loop();

    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::pair<std::function<void()>, std::function<void()>>> jobs_;
    bool stopping_ = false;
    std::thread thread_;
};

}  // namespace discora

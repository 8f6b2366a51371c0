/*
 * Runs queued jobs on one thread of its own and posts each follow-up back to the owner's event
 * loop; the mutex guards the queue and the stop flag.
 */
#include "platform/worker_thread.h"

#include <QMetaObject>

namespace discora {

WorkerThread::~WorkerThread() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
        jobs_.clear();
    }
    wake_.notify_one();
    if (thread_.joinable()) thread_.join();
    // The thens already posted go with this object: Qt drops the queued calls of a receiver
    // that is destroyed.
}

void WorkerThread::Run(std::function<void()> work, std::function<void()> then) {
    {
        std::lock_guard lock(mutex_);
        jobs_.emplace_back(std::move(work), std::move(then));
        // The new thread waits in Loop for the mutex held here, so it finds the job already
        // queued.
        if (!thread_.joinable()) thread_ = std::thread([this] { Loop(); });
    }
    wake_.notify_one();
}

void WorkerThread::Loop() {
    for (;;) {
        std::pair<std::function<void()>, std::function<void()>> job;
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
            if (stopping_) return;
            job = std::move(jobs_.front());
            jobs_.pop_front();
        }
        // Run outside the lock, so that Run can queue more jobs meanwhile.
        job.first();
        QMetaObject::invokeMethod(this, std::move(job.second), Qt::QueuedConnection);
    }
}

}  // namespace discora

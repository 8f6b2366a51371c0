#include "platform/effect_player.h"

#include <QDeadlineTimer>
#include <QMetaObject>
#include <QThread>
#include <atomic>
#include <future>
#include <mutex>

#include "platform/effect_stream.h"

namespace discora {

struct EffectPlayer::Shared {
    MakeOutput makeOutput;
    std::unique_ptr<EffectOutput> output;  // the effect thread only
    QObject mailbox;                       // lives on the effect thread: jobs are queued to it
    // The effect thread is inside a call to the output, or has one queued: set by the game's
    // thread when it posts a job, cleared by the effect thread when the job is done.
    std::atomic<bool> busy{false};
    // The newest effect whose end the game no longer waits for: if it has not started yet, it
    // never does.
    std::atomic<unsigned> expired{0};

    std::mutex ownerMutex;
    EffectPlayer* owner = nullptr;  // null once the player is gone

    // Reports the end of the effect with serial to the game's thread; any thread.
    void Report(unsigned serial) {
        std::lock_guard lock(ownerMutex);
        if (!owner) return;
        EffectPlayer* player = owner;
        QMetaObject::invokeMethod(
            player, [player, serial] { player->Ended(serial); }, Qt::QueuedConnection);
    }
    // Reports the end once the job under way is done; the effect thread only.
    void ReportLater(unsigned serial) {
        QMetaObject::invokeMethod(
            &mailbox, [this, serial] { Report(serial); }, Qt::QueuedConnection);
    }
    // Runs job on the effect thread. The caller has set busy; the job clears it once it is past
    // the calls that may wait, before its answer can reach the game, so that the next request
    // the game makes on that answer finds the thread free.
    void Post(std::function<void()> job) {
        QMetaObject::invokeMethod(&mailbox, std::move(job), Qt::QueuedConnection);
    }
};

namespace {

// Makes the output when it starts and destroys it when it ends, both on itself.
class EffectThread : public QThread {
  public:
    explicit EffectThread(std::shared_ptr<EffectPlayer::Shared> shared)
        : shared_(std::move(shared)) {}

  protected:
    void run() override;

  private:
    std::shared_ptr<EffectPlayer::Shared> shared_;
};

}  // namespace

EffectPlayer::EffectPlayer(MakeOutput makeOutput, QObject* parent)
    : QObject(parent), shared_(std::make_shared<Shared>()) {
    shared_->makeOutput = std::move(makeOutput);
    shared_->owner = this;
    deadline_.setSingleShot(true);
    connect(&deadline_, &QTimer::timeout, this, [this] {
        shared_->expired = serial_;
        Ended(serial_);
    });
    thread_ = new EffectThread(shared_);
    thread_->setObjectName("discora-effects");
    shared_->mailbox.moveToThread(thread_);
    thread_->start();
}

EffectPlayer::~EffectPlayer() {
    {
        std::lock_guard lock(shared_->ownerMutex);
        shared_->owner = nullptr;
    }
    thread_->quit();
    if (thread_->wait(QDeadlineTimer(kQuitBoundMs))) {
        delete thread_;
        return;
    }
    // Stuck in the sound server: the thread keeps what it uses (it holds the shared part) and
    // ends when the server answers, or with the program. Destroying a running QThread would
    // abort the program.
}

bool EffectPlayer::Busy() const {
    return shared_->busy;
}

bool EffectPlayer::HasOutput() {
    if (shared_->busy.exchange(true)) return hasOutput_;
    auto answer = std::make_shared<std::promise<bool>>();
    std::future<bool> asked = answer->get_future();
    shared_->Post([shared = shared_.get(), answer] {
        const bool exists = shared->output->Exists();
        shared->busy = false;
        answer->set_value(exists);
    });
    if (asked.wait_for(std::chrono::milliseconds(kAskBoundMs)) != std::future_status::ready)
        return hasOutput_;
    hasOutput_ = asked.get();
    return hasOutput_;
}

void EffectPlayer::Play(const AudioFormat& format, QByteArray samples, std::function<void()> done) {
    Ended(serial_);
    const unsigned serial = ++serial_;
    done_ = std::move(done);
    const auto lengthMs = format.MsForBytes(samples.size());
    deadline_.start(lengthMs + EffectStream::kLeadInMs + kEndMarginMs);
    // The output is still inside an earlier call: the sound server does not answer, and this
    // effect is not heard.
    if (shared_->busy.exchange(true)) return;
    shared_->Post([shared = shared_.get(), format, samples = std::move(samples), serial] {
        // Opening may have waited on the sound server past the effect's time: then it is not
        // played late.
        if (shared->output->Open(format) && shared->expired < serial)
            shared->output->Play(format, samples,
                                 [shared, serial] { shared->ReportLater(serial); });
        else
            shared->ReportLater(serial);
        shared->busy = false;
    });
}

void EffectPlayer::Ended(unsigned serial) {
    if (serial != serial_ || !done_) return;
    deadline_.stop();
    auto done = std::move(done_);
    done_ = nullptr;
    done();
}

void EffectThread::run() {
    shared_->output = shared_->makeOutput();
    exec();
    shared_->output.reset();
}

}  // namespace discora

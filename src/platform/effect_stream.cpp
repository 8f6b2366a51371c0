#include "platform/effect_stream.h"

#include <QAudioSink>
#include <QMediaDevices>
#include <cstring>

#include "platform/game_clock.h"

namespace discora {

EffectStream::EffectStream(QObject* parent) : QIODevice(parent) {
    QIODevice::open(QIODevice::ReadOnly);
    quiet_.setSingleShot(true);
    connect(&quiet_, &QTimer::timeout, this, &EffectStream::Close);
}

EffectStream::~EffectStream() {
    // The sink reads from this device: it goes first.
    Close();
}

char EffectStream::Silence() const {
    return format_.sampleFormat() == QAudioFormat::UInt8 ? char(0x80) : char(0);
}

bool EffectStream::Open(const QAudioFormat& format) {
    if (sink_ && format_ == format && sink_->error() == QAudio::NoError) return true;
    Close();
    format_ = format;
    sink_ = new QAudioSink(QMediaDevices::defaultAudioOutput(), format, this);
    sink_->start(this);
    if (sink_->error() != QAudio::NoError) {
        Close();
        return false;
    }
    return true;
}

void EffectStream::Close() {
    quiet_.stop();
    if (!sink_) return;
    sink_->stop();
    delete sink_;
    sink_ = nullptr;
}

void EffectStream::Play(const QAudioFormat& format, QByteArray samples,
                        std::function<void()> done) {
    Finish();
    quiet_.stop();
    const bool fresh = !sink_ || format_ != format;
    if (!Open(format)) {
        if (done) done();
        return;
    }
    if (fresh) {
        QByteArray leadIn(format_.bytesForDuration(kLeadInMs * 1000), Silence());
        samples.prepend(leadIn);
    }
    samples_ = std::move(samples);
    position_ = 0;
    done_ = std::move(done);
}

qint64 EffectStream::bytesAvailable() const {
    return QIODevice::bytesAvailable() + (sink_ ? sink_->bufferSize() : 4096);
}

qint64 EffectStream::readData(char* data, qint64 maxSize) {
    const qint64 fromEffect = std::max<qint64>(0, std::min(maxSize, samples_.size() - position_));
    if (fromEffect > 0) {
        std::memcpy(data, samples_.constData() + position_, static_cast<size_t>(fromEffect));
        position_ += fromEffect;
    }
    // Between effects, and until the stream closes, it carries silence.
    std::memset(data + fromEffect, Silence(), static_cast<size_t>(maxSize - fromEffect));
    if (done_ && position_ >= samples_.size()) {
        // The last samples are still in the sink's buffer: report the end once they have played,
        // and close the stream once the quiet spell after it has passed.
        const int bufferedMs =
            sink_ ? static_cast<int>(format_.durationForBytes(sink_->bufferSize()) / 1000) : 0;
        QTimer::singleShot(bufferedMs, this, [done = std::move(done_)] {
            if (done) done();
        });
        done_ = nullptr;
        quiet_.start(bufferedMs + ClockMs(kQuietSpellMs));
    }
    return maxSize;
}

void EffectStream::Finish() {
    samples_.clear();
    position_ = 0;
    if (done_) {
        auto done = std::move(done_);
        done_ = nullptr;
        done();
    }
}

}  // namespace discora

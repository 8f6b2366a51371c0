#include "platform/effect_stream.h"

#include <QAudioSink>
#include <QMediaDevices>
#include <QTimer>
#include <cstring>

namespace discora {

EffectStream::EffectStream(QObject* parent) : QIODevice(parent) {
    QIODevice::open(QIODevice::ReadOnly);
}

EffectStream::~EffectStream() {
    if (sink_) sink_->stop();
}

QAudioFormat EffectStream::UsualFormat() {
    QAudioFormat format;
    format.setSampleRate(44100);
    format.setChannelCount(1);
    format.setSampleFormat(QAudioFormat::Int16);
    return format;
}

bool EffectStream::Open(const QAudioFormat& format) {
    if (sink_ && format_ == format && sink_->error() == QAudio::NoError) return true;
    if (sink_) {
        sink_->stop();
        delete sink_;
    }
    format_ = format;
    sink_ = new QAudioSink(QMediaDevices::defaultAudioOutput(), format, this);
    sink_->start(this);
    return sink_->error() == QAudio::NoError;
}

void EffectStream::Play(const QAudioFormat& format, QByteArray samples,
                        std::function<void()> done) {
    Finish();
    if (!Open(format)) {
        if (done) done();
        return;
    }
    samples_ = std::move(samples);
    position_ = 0;
    done_ = std::move(done);
}

qint64 EffectStream::bytesAvailable() const {
    return QIODevice::bytesAvailable() + (sink_ ? sink_->bufferSize() : 4096);
}

qint64 EffectStream::readData(char* data, qint64 maxSize) {
    const qint64 fromEffect = std::min(maxSize, samples_.size() - position_);
    if (fromEffect > 0) {
        std::memcpy(data, samples_.constData() + position_, static_cast<size_t>(fromEffect));
        position_ += fromEffect;
    }
    const char silence = format_.sampleFormat() == QAudioFormat::UInt8 ? char(0x80) : char(0);
    std::memset(data + std::max<qint64>(fromEffect, 0), silence,
                static_cast<size_t>(maxSize - std::max<qint64>(fromEffect, 0)));
    if (done_ && position_ >= samples_.size()) {
        // The last samples are still in the sink's buffer: report the end once they have played.
        const int bufferedMs =
            sink_ ? static_cast<int>(format_.durationForBytes(sink_->bufferSize()) / 1000) : 0;
        QTimer::singleShot(bufferedMs, this, [done = std::move(done_)] {
            if (done) done();
        });
        done_ = nullptr;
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

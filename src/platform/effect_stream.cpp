#include "platform/effect_stream.h"

#include <pulse/simple.h>

#include <QCoreApplication>

#include "platform/game_clock.h"
#include "platform/sound_server.h"

namespace discora {

namespace {

pa_sample_format_t SampleFormat(const QAudioFormat& format) {
    switch (format.sampleFormat()) {
        case QAudioFormat::UInt8:
            return PA_SAMPLE_U8;
        case QAudioFormat::Int16:
            return PA_SAMPLE_S16LE;
        default:
            return PA_SAMPLE_INVALID;
    }
}

// A playback stream on the sound server; null when there is none or it refuses the format.
pa_simple* OpenStream(const QAudioFormat& format) {
    if (!SoundServerRunning()) return nullptr;
    pa_sample_spec spec{};
    spec.format = SampleFormat(format);
    spec.rate = static_cast<uint32_t>(format.sampleRate());
    spec.channels = static_cast<uint8_t>(format.channelCount());
    if (!pa_sample_spec_valid(&spec)) return nullptr;
    // Playback starts as soon as a little has been written, also after the stream has run dry
    // between effects (by default it would wait for a full buffer).
    pa_buffer_attr buffer;
    buffer.maxlength = static_cast<uint32_t>(-1);
    buffer.tlength = static_cast<uint32_t>(format.bytesForDuration(EffectStream::kBufferMs * 1000));
    buffer.prebuf = static_cast<uint32_t>(format.bytesForDuration(10 * 1000));
    buffer.minreq = static_cast<uint32_t>(-1);
    buffer.fragsize = static_cast<uint32_t>(-1);
    const QByteArray name = QCoreApplication::applicationName().toUtf8();
    return pa_simple_new(nullptr, name.isEmpty() ? "Discora" : name.constData(), PA_STREAM_PLAYBACK,
                         nullptr, "Sound effects", &spec, nullptr, &buffer, nullptr);
}

}  // namespace

EffectStream::EffectStream(QObject* parent) : QObject(parent) {
    heard_.setSingleShot(true);
    quiet_.setSingleShot(true);
    connect(&heard_, &QTimer::timeout, this, [this] {
        Finish();
        quiet_.start(ClockMs(kQuietSpellMs));
    });
    connect(&quiet_, &QTimer::timeout, this, &EffectStream::Close);
}

EffectStream::~EffectStream() {
    Close();
}

char EffectStream::Silence() const {
    return format_.sampleFormat() == QAudioFormat::UInt8 ? char(0x80) : char(0);
}

bool EffectStream::Exists() {
    if (stream_) return true;
    QAudioFormat probe;
    probe.setSampleRate(44100);
    probe.setChannelCount(1);
    probe.setSampleFormat(QAudioFormat::Int16);
    pa_simple* stream = OpenStream(probe);
    if (stream) pa_simple_free(stream);
    return stream != nullptr;
}

bool EffectStream::Open(const QAudioFormat& format) {
    if (stream_ && format_ == format) return true;
    Close();
    format_ = format;
    stream_ = OpenStream(format);
    // Not held open by an effect that never comes.
    if (stream_) quiet_.start(ClockMs(kQuietSpellMs));
    return stream_ != nullptr;
}

void EffectStream::Close() {
    heard_.stop();
    quiet_.stop();
    Finish();
    if (!stream_) return;
    pa_simple_free(stream_);
    stream_ = nullptr;
}

void EffectStream::Play(const QAudioFormat& format, QByteArray samples,
                        std::function<void()> done) {
    heard_.stop();
    Finish();
    if (!Open(format)) {
        if (done) done();
        return;
    }
    quiet_.stop();
    samples.prepend(QByteArray(format_.bytesForDuration(kLeadInMs * 1000), Silence()));
    // Waits until the server has played the effect out: only the server knows when that is.
    int error = 0;
    const auto bytes = static_cast<size_t>(samples.size());
    if (pa_simple_write(stream_, samples.constData(), bytes, &error) < 0 ||
        pa_simple_drain(stream_, &error) < 0) {
        // The server went away: the next effect opens a stream afresh.
        pa_simple_free(stream_);
        stream_ = nullptr;
        if (done) done();
        return;
    }
    done_ = std::move(done);
    heard_.start(0);
}

void EffectStream::Finish() {
    if (!done_) return;
    auto done = std::move(done_);
    done_ = nullptr;
    done();
}

}  // namespace discora

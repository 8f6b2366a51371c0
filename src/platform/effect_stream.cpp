#include "platform/effect_stream.h"

#include <QCoreApplication>

#include "platform/game_clock.h"
#include "platform/sound_libraries.h"
#include "platform/sound_server.h"

namespace discora {

namespace {

pa_sample_format_t SampleFormat(const AudioFormat& format) {
    return format.sample == AudioFormat::Sample::UInt8 ? PA_SAMPLE_U8 : PA_SAMPLE_S16LE;
}

// A playback stream on the sound server; null when there is none or it refuses the format.
pa_simple* OpenStream(const AudioFormat& format) {
    const PulseSimpleCalls* pulse = SoundServerRunning() ? PulseSimple() : nullptr;
    if (!pulse) return nullptr;
    pa_sample_spec spec{};
    spec.format = SampleFormat(format);
    spec.rate = static_cast<uint32_t>(format.sampleRate);
    spec.channels = static_cast<uint8_t>(format.channels);
    if (!pulse->pa_sample_spec_valid(&spec)) return nullptr;
    // Playback starts as soon as a little has been written, also after the stream has run dry
    // between effects (by default it would wait for a full buffer).
    pa_buffer_attr buffer;
    buffer.maxlength = static_cast<uint32_t>(-1);
    buffer.tlength = static_cast<uint32_t>(format.BytesForMs(EffectStream::kBufferMs));
    buffer.prebuf = static_cast<uint32_t>(format.BytesForMs(10));
    buffer.minreq = static_cast<uint32_t>(-1);
    buffer.fragsize = static_cast<uint32_t>(-1);
    const QByteArray name = QCoreApplication::applicationName().toUtf8();
    return pulse->pa_simple_new(nullptr, name.isEmpty() ? "Discora" : name.constData(),
                                PA_STREAM_PLAYBACK, nullptr, "Sound effects", &spec, nullptr,
                                &buffer, nullptr);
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

bool EffectStream::Exists() {
    if (stream_) return true;
    pa_simple* stream = OpenStream({.sampleRate = 44100, .channels = 1});
    if (stream) PulseSimple()->pa_simple_free(stream);
    return stream != nullptr;
}

bool EffectStream::Open(const AudioFormat& format) {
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
    PulseSimple()->pa_simple_free(stream_);
    stream_ = nullptr;
}

void EffectStream::Play(const AudioFormat& format, QByteArray samples, std::function<void()> done) {
    heard_.stop();
    Finish();
    if (!Open(format)) {
        if (done) done();
        return;
    }
    quiet_.stop();
    samples.prepend(QByteArray(format_.BytesForMs(kLeadInMs), format_.SilenceByte()));
    // Waits until the server has played the effect out: only the server knows when that is.
    int error = 0;
    const auto bytes = static_cast<size_t>(samples.size());
    const PulseSimpleCalls& pulse = *PulseSimple();
    if (pulse.pa_simple_write(stream_, samples.constData(), bytes, &error) < 0 ||
        pulse.pa_simple_drain(stream_, &error) < 0) {
        // The server went away: the next effect opens a stream afresh.
        pulse.pa_simple_free(stream_);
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

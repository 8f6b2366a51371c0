#include "platform/music_stream.h"

#include <QCoreApplication>
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "platform/fluid_audio.h"
#include "platform/sound_libraries.h"
#include "platform/sound_server.h"

namespace discora {

namespace {

// Two channels of 16-bit samples.
constexpr std::size_t kFrameBytes = 2 * sizeof(std::int16_t);
// The most the stream renders at once: a piece of shared memory holds a little less.
constexpr int kLargestWriteFrames = 16384;

std::int16_t ToSample(float level) {
    return static_cast<std::int16_t>(std::lrint(std::clamp(level, -1.0f, 1.0f) * 32767.0f));
}

// FluidSynth's output, closed with it.
class FluidOutput : public MusicOutput {
  public:
    explicit FluidOutput(fluid_audio_driver_t* driver) : driver_(driver) {}
    ~FluidOutput() override { Fluid().delete_fluid_audio_driver(driver_); }

  private:
    fluid_audio_driver_t* driver_;
};

void SignalLoop(void* loop) {
    Pulse()->pa_threaded_mainloop_signal(static_cast<pa_threaded_mainloop*>(loop), 0);
}

}  // namespace

std::unique_ptr<MusicOutput> OpenMusicOutput(fluid_settings_t* settings, fluid_audio_func_t render,
                                             void* data) {
    if (SoundServerRunning()) {
        if (auto stream = MusicStream::Open(render, data, kMusicSampleRate))
            return stream;
    }
    if (fluid_audio_driver_t* driver = OpenFluidAudio(settings, render, data))
        return std::make_unique<FluidOutput>(driver);
    return nullptr;
}

MusicStream::MusicStream(fluid_audio_func_t render, void* data)
    : render_(render), data_(data), left_(kLargestWriteFrames), right_(kLargestWriteFrames) {}

std::unique_ptr<MusicStream> MusicStream::Open(fluid_audio_func_t render, void* data,
                                               int sampleRate) {
    if (!Pulse()) return nullptr;
    std::unique_ptr<MusicStream> stream(new MusicStream(render, data));
    if (!stream->Connect(sampleRate)) return nullptr;
    return stream;
}

bool MusicStream::Connect(int sampleRate) {
    const PulseCalls& pulse = *Pulse();
    loop_ = pulse.pa_threaded_mainloop_new();
    if (!loop_) return false;
    const QByteArray name = QCoreApplication::applicationName().toUtf8();
    context_ = pulse.pa_context_new(pulse.pa_threaded_mainloop_get_api(loop_),
                                    name.isEmpty() ? "Discora" : name.constData());
    if (!context_) return false;
    pulse.pa_context_set_state_callback(
        context_, [](pa_context*, void* loop) { SignalLoop(loop); }, loop_);
    if (pulse.pa_context_connect(context_, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0)
        return false;
    pulse.pa_threaded_mainloop_lock(loop_);
    if (pulse.pa_threaded_mainloop_start(loop_) < 0) {
        pulse.pa_threaded_mainloop_unlock(loop_);
        return false;
    }
    pa_context_state_t contextState;
    while ((contextState = pulse.pa_context_get_state(context_)) != PA_CONTEXT_READY &&
           PA_CONTEXT_IS_GOOD(contextState))
        pulse.pa_threaded_mainloop_wait(loop_);
    bool ready = contextState == PA_CONTEXT_READY;
    if (ready) {
        pa_sample_spec spec{};
        // The server's usual output takes 16-bit samples; it would round FluidSynth's floats to
        // them the same way.
        spec.format = PA_SAMPLE_S16NE;
        spec.rate = static_cast<uint32_t>(sampleRate);
        spec.channels = 2;
        stream_ = pulse.pa_stream_new(context_, "Music", &spec, nullptr);
        ready = stream_ != nullptr;
    }
    if (ready) {
        pulse.pa_stream_set_state_callback(
            stream_, [](pa_stream*, void* loop) { SignalLoop(loop); }, loop_);
        pulse.pa_stream_set_write_callback(stream_, &MusicStream::Writable, this);
        // The server asks for kMusicRequestFrames at a time and holds kMusicLatencyFrames in
        // all, its output's own buffer included.
        pa_buffer_attr buffer;
        buffer.maxlength = static_cast<uint32_t>(-1);
        buffer.tlength = static_cast<uint32_t>(std::size_t(kMusicLatencyFrames) * kFrameBytes);
        buffer.prebuf = static_cast<uint32_t>(-1);
        buffer.minreq = static_cast<uint32_t>(std::size_t(kMusicRequestFrames) * kFrameBytes);
        buffer.fragsize = static_cast<uint32_t>(-1);
        ready = pulse.pa_stream_connect_playback(stream_, nullptr, &buffer,
                                                 PA_STREAM_ADJUST_LATENCY, nullptr, nullptr) == 0;
    }
    pa_stream_state_t streamState = PA_STREAM_FAILED;
    while (ready && (streamState = pulse.pa_stream_get_state(stream_)) != PA_STREAM_READY &&
           PA_STREAM_IS_GOOD(streamState))
        pulse.pa_threaded_mainloop_wait(loop_);
    pulse.pa_threaded_mainloop_unlock(loop_);
    return ready && streamState == PA_STREAM_READY;
}

MusicStream::~MusicStream() {
    const PulseCalls& pulse = *Pulse();
    // The loop's thread ends first, so that no request comes in while the stream goes.
    if (loop_) pulse.pa_threaded_mainloop_stop(loop_);
    if (stream_) {
        pulse.pa_stream_set_write_callback(stream_, nullptr, nullptr);
        pulse.pa_stream_set_state_callback(stream_, nullptr, nullptr);
        pulse.pa_stream_disconnect(stream_);
        pulse.pa_stream_unref(stream_);
    }
    if (context_) {
        pulse.pa_context_set_state_callback(context_, nullptr, nullptr);
        pulse.pa_context_disconnect(context_);
        pulse.pa_context_unref(context_);
    }
    if (loop_) pulse.pa_threaded_mainloop_free(loop_);
}

void MusicStream::Writable(pa_stream* stream, std::size_t bytes, void* self) {
    auto& music = *static_cast<MusicStream*>(self);
    const PulseCalls& pulse = *Pulse();
    while (bytes >= kFrameBytes) {
        void* buffer = nullptr;
        std::size_t room = bytes;
        if (pulse.pa_stream_begin_write(stream, &buffer, &room) < 0 || !buffer ||
            room < kFrameBytes)
            return;
        const int frames =
            static_cast<int>(std::min({room, bytes, music.left_.size() * kFrameBytes}) / kFrameBytes);
        float* channels[2] = {music.left_.data(), music.right_.data()};
        music.render_(music.data_, frames, 0, nullptr, 2, channels);
        auto* out = static_cast<std::int16_t*>(buffer);
        for (int i = 0; i < frames; ++i) {
            out[2 * i] = ToSample(music.left_[std::size_t(i)]);
            out[2 * i + 1] = ToSample(music.right_[std::size_t(i)]);
        }
        const std::size_t written = std::size_t(frames) * kFrameBytes;
        if (pulse.pa_stream_write(stream, buffer, written, nullptr, 0, PA_SEEK_RELATIVE) < 0)
            return;
        bytes -= written;
    }
}

}  // namespace discora

#include "platform/music_stream.h"

#include <sys/resource.h>
#include <sys/time.h>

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

// The thread sleeps after a hand-over until this long after the next request is due. A
// request that comes later still wakes it, and sets the due time anew; one that came sooner
// waits, at most a request's time, while the server still holds more than that.
constexpr std::chrono::milliseconds kLateness{20};
// A request that was there when the thread woke tells only that it came before. The next one
// is then taken as due this much sooner than a request's time after the last one's due time,
// so that now and then one comes after the thread has woken, and sets the due time anew: the
// server's clock and the system's drift apart, and some servers ask irregularly.
constexpr std::chrono::milliseconds kEarlier{1};

// How often the calling thread has waited (slept) so far, or -1 where the system does not say.
long ThreadWaits() {
#ifdef RUSAGE_THREAD
    rusage usage{};
    if (getrusage(RUSAGE_THREAD, &usage) == 0) return usage.ru_nvcsw;
#endif
    return -1;
}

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
        if (auto stream = MusicStream::Open(render, data, kMusicSampleRate)) return stream;
    }
    if (fluid_audio_driver_t* driver = OpenFluidAudio(settings, render, data))
        return std::make_unique<FluidOutput>(driver);
    return nullptr;
}

MusicStream::MusicStream(fluid_audio_func_t render, void* data, int sampleRate)
    : render_(render),
      data_(data),
      requestTime_(std::chrono::duration_cast<Clock::duration>(
          std::chrono::duration<double>(double(kMusicRequestFrames) / sampleRate))),
      left_(kLargestWriteFrames),
      right_(kLargestWriteFrames) {}

std::unique_ptr<MusicStream> MusicStream::Open(fluid_audio_func_t render, void* data,
                                               int sampleRate) {
    if (!Pulse()) return nullptr;
    std::unique_ptr<MusicStream> stream(new MusicStream(render, data, sampleRate));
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
    pa_mainloop_api* api = pulse.pa_threaded_mainloop_get_api(loop_);
    sleepAfterHandOver_ = api->time_new(api, nullptr, &MusicStream::Sleep, this);
    if (!sleepAfterHandOver_) return false;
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
    playing_ = ready && streamState == PA_STREAM_READY;
    pulse.pa_threaded_mainloop_unlock(loop_);
    return playing_;
}

MusicStream::~MusicStream() {
    const PulseCalls& pulse = *Pulse();
    {
        std::lock_guard lock(sleepMutex_);
        closing_ = true;
    }
    sleepEnds_.notify_all();
    // The loop's thread ends first, so that no request comes in while the stream goes.
    if (loop_) pulse.pa_threaded_mainloop_stop(loop_);
    if (sleepAfterHandOver_) {
        pa_mainloop_api* api = pulse.pa_threaded_mainloop_get_api(loop_);
        api->time_free(sleepAfterHandOver_);
    }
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
    const bool sleep = music.playing_ && music.ExpectNextRequest();
    music.Fill(stream, bytes);
    if (!sleep) return;
    // The sleep begins once the loop has sent what was written: a timer due now runs in the
    // loop's first turn without other work.
    timeval now{};
    gettimeofday(&now, nullptr);
    pa_mainloop_api* api = Pulse()->pa_threaded_mainloop_get_api(music.loop_);
    api->time_restart(music.sleepAfterHandOver_, &now);
}

void MusicStream::Fill(pa_stream* stream, std::size_t bytes) {
    const PulseCalls& pulse = *Pulse();
    while (bytes >= kFrameBytes) {
        void* buffer = nullptr;
        std::size_t room = bytes;
        if (pulse.pa_stream_begin_write(stream, &buffer, &room) < 0 || !buffer ||
            room < kFrameBytes)
            return;
        const int frames =
            static_cast<int>(std::min({room, bytes, left_.size() * kFrameBytes}) / kFrameBytes);
        float* channels[2] = {left_.data(), right_.data()};
        render_(data_, frames, 0, nullptr, 2, channels);
        auto* out = static_cast<std::int16_t*>(buffer);
        for (int i = 0; i < frames; ++i) {
            out[2 * i] = ToSample(left_[std::size_t(i)]);
            out[2 * i + 1] = ToSample(right_[std::size_t(i)]);
        }
        const std::size_t written = std::size_t(frames) * kFrameBytes;
        if (pulse.pa_stream_write(stream, buffer, written, nullptr, 0, PA_SEEK_RELATIVE) < 0)
            return;
        bytes -= written;
    }
}

bool MusicStream::ExpectNextRequest() {
    const Clock::time_point now = Clock::now();
    const long waits = ThreadWaits();
    if (waits < 0) return false;  // the thread could not tell whether it waited
    // Having waited since it woke, the thread was woken by this request: it came now. Else it
    // was there when the thread woke, and came about when it was due.
    if (waitsAfterSleep_ < 0 || waits != waitsAfterSleep_)
        nextRequest_ = now + requestTime_;
    else
        nextRequest_ += requestTime_ - kEarlier;
    // Never longer than a request's time: when it asks, the server still holds more than that
    // (the stream's latency less a request).
    sleepUntil_ = std::min(nextRequest_ + kLateness, now + requestTime_);
    return true;
}

void MusicStream::Sleep(pa_mainloop_api*, pa_time_event*, const struct timeval*, void* self) {
    auto& music = *static_cast<MusicStream*>(self);
    // The loop's lock stays held: only the stream's end takes it from another thread, and that
    // cuts the sleep short first.
    {
        std::unique_lock lock(music.sleepMutex_);
        music.sleepEnds_.wait_until(lock, music.sleepUntil_, [&] { return music.closing_; });
    }
    music.waitsAfterSleep_ = ThreadWaits();
}

}  // namespace discora

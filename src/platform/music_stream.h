#pragma once

#include <fluidsynth.h>
#include <sys/time.h>

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <vector>

struct pa_context;
struct pa_stream;
struct pa_threaded_mainloop;
struct pa_mainloop_api;
struct pa_time_event;

namespace discora {

// What the server asks the music's stream for at a time: 0.28 s at 44.1 kHz, 48 KiB of 16-bit
// stereo, under the 64 KiB a piece of the client library's shared memory holds.
inline constexpr int kMusicRequestFrames = 12288;

// Where the music plays: a stream of the sound server's, or FluidSynth's own output (ALSA on a
// machine without a server). Closing it may wait on the sound server.
class MusicOutput {
  public:
    virtual ~MusicOutput() = default;
};

// Opens the music's output for settings, rendering through render(data, ...): a stream of the
// sound server's when one is running, else FluidSynth's own output. Null when none opens.
std::unique_ptr<MusicOutput> OpenMusicOutput(fluid_settings_t* settings, fluid_audio_func_t render,
                                             void* data);

// A playback stream that the sound server asks for music a request at a time: the request
// wakes the client library's thread, which renders it and hands it over in the same turn.
// Each piece of memory handed over comes back later with a message of its own, which would
// wake that thread a second time a request; so once it has handed a request over, the thread
// sleeps until just after the next request is due and reads both messages in one turn. A
// request is one piece (16-bit samples, kMusicRequestFrames, 0.28 s): the game wakes about
// once a request while a tune plays, and is taken off the processor once more as the sound
// server, which runs at a higher priority, wakes to take the request.
class MusicStream : public MusicOutput {
  public:
    // Null when the client library does not open, or the server does not take the stream.
    static std::unique_ptr<MusicStream> Open(fluid_audio_func_t render, void* data, int sampleRate);
    ~MusicStream() override;

  private:
    using Clock = std::chrono::steady_clock;

    MusicStream(fluid_audio_func_t render, void* data, int sampleRate);
    bool Connect(int sampleRate);
    static void Writable(pa_stream* stream, std::size_t bytes, void* self);
    // Renders `bytes` of music into the stream.
    void Fill(pa_stream* stream, std::size_t bytes);
    // Notes when the next request is due, from how this one came, and sets the sleep that
    // follows the hand-over; false when the thread is not to sleep.
    bool ExpectNextRequest();
    static void Sleep(pa_mainloop_api*, pa_time_event*, const struct timeval*, void* self);

    fluid_audio_func_t render_;
    void* data_;
    Clock::duration requestTime_;  // how long the server takes to play a request
    std::vector<float> left_;
    std::vector<float> right_;
    pa_threaded_mainloop* loop_ = nullptr;
    pa_context* context_ = nullptr;
    pa_stream* stream_ = nullptr;

    // --- The loop's thread, or under the loop's lock.
    pa_time_event* sleepAfterHandOver_ = nullptr;
    bool playing_ = false;  // set once connected: no sleep holds up the connection
    Clock::time_point nextRequest_;
    Clock::time_point sleepUntil_;
    long waitsAfterSleep_ = -1;  // the thread's waits counted as it woke; -1 before any sleep

    // --- Both threads: closing the stream cuts a sleep short.
    std::mutex sleepMutex_;
    std::condition_variable sleepEnds_;
    bool closing_ = false;
};

}  // namespace discora

#pragma once

#include <fluidsynth.h>

#include <memory>
#include <vector>

struct pa_context;
struct pa_stream;
struct pa_threaded_mainloop;

namespace discora {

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

// A playback stream that the sound server asks for a whole period of music at a time: the
// server's request wakes the client library's thread, which renders the period and hands it
// over in the same turn, so that the game wakes about once a period while a tune plays.
// (FluidSynth's own output through the server writes from a thread of its own, and the server
// asks for a quarter of its buffer at a time: some ten wake-ups a period.)
class MusicStream : public MusicOutput {
  public:
    // Null when the client library does not open, or the server does not take the stream.
    static std::unique_ptr<MusicStream> Open(fluid_audio_func_t render, void* data, int sampleRate,
                                             int periodFrames);
    ~MusicStream() override;

  private:
    MusicStream(fluid_audio_func_t render, void* data, int periodFrames);
    bool Connect(int sampleRate);
    static void Writable(pa_stream* stream, std::size_t bytes, void* self);

    fluid_audio_func_t render_;
    void* data_;
    int periodFrames_;
    std::vector<float> left_;
    std::vector<float> right_;
    pa_threaded_mainloop* loop_ = nullptr;
    pa_context* context_ = nullptr;
    pa_stream* stream_ = nullptr;
};

}  // namespace discora

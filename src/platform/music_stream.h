#pragma once

#include <fluidsynth.h>

#include <memory>
#include <vector>

struct pa_context;
struct pa_stream;
struct pa_threaded_mainloop;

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

// A playback stream that the sound server asks for music a request at a time: the request wakes
// the client library's thread, which renders it and hands it over in the same turn. Every piece
// of memory handed over is given back by a message of its own, which wakes that thread again on
// an idle machine; so a request is one piece (16-bit samples, kMusicRequestFrames, 0.28 s), and
// the game wakes about twice a request, seven times a second, while a tune plays. (32-bit floats
// took two pieces for FluidSynth's 8192-frame period, and three wake-ups a period, 16 a second;
// FluidSynth's own output through the server, some ten a period.)
class MusicStream : public MusicOutput {
  public:
    // Null when the client library does not open, or the server does not take the stream.
    static std::unique_ptr<MusicStream> Open(fluid_audio_func_t render, void* data, int sampleRate);
    ~MusicStream() override;

  private:
    MusicStream(fluid_audio_func_t render, void* data);
    bool Connect(int sampleRate);
    static void Writable(pa_stream* stream, std::size_t bytes, void* self);

    fluid_audio_func_t render_;
    void* data_;
    std::vector<float> left_;
    std::vector<float> right_;
    pa_threaded_mainloop* loop_ = nullptr;
    pa_context* context_ = nullptr;
    pa_stream* stream_ = nullptr;
};

}  // namespace discora

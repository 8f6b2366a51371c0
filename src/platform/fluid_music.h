#pragma once

#include <QObject>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "game/music.h"
#include "platform/fluid_audio.h"

namespace discora {

// The music device on FluidSynth with the GM SoundFont. The SoundFont loads and the synthesiser
// starts on a thread of their own, the first time a tune is asked for, so neither start-up nor
// the game's thread ever waits for audio. The synthesiser renders on the audio output's own
// thread, which notices when the tune has played out and reports it to the game's thread as a
// queued event.
class FluidMusic : public QObject, public MusicDevice {
  public:
    explicit FluidMusic(QObject* parent = nullptr);
    ~FluidMusic() override;

    void Play(const std::string& path, std::function<void(int code)> ended) override;
    void Close() override;
    // 0..100; applies at once, also to the tune playing.
    void SetVolume(int percent);

    struct Rendered {
        int peakVoices = 0;  // the most voices that sounded at once, seen between periods
    };
    // Renders a tune to a WAV file through the SoundFont, faster than real time, without an
    // audio output, with the synthesiser set up as setup says. Nothing when the tune or the
    // SoundFont cannot be read.
    static std::optional<Rendered> RenderToFile(const std::string& tune, const std::string& wavPath,
                                                SynthSetup setup = SynthSetup::Music);

  private:
    struct Engine;

    // Runs job on the music thread, after the jobs posted before it.
    void Post(std::function<void()> job);
    void WorkerLoop();
    // The audio output's callback: renders the synthesiser and notices the end of the tune.
    static int Render(void* data, int len, int nfx, float* fx[], int nout, float* out[]);
    // Called on the music or the audio thread: reports the end of the tune with serial.
    void Report(unsigned serial, int code);

    std::unique_ptr<Engine> engine_;  // touched only on the music and audio threads
    std::function<void(int)> ended_;  // the game's thread only
    // Each Play and Close starts a new serial; an end reported for an older one is stale.
    std::atomic<unsigned> serial_{0};
    std::atomic<int> volume_{100};

    std::mutex jobsMutex_;
    std::condition_variable jobsReady_;
    std::deque<std::function<void()>> jobs_;
    bool stopping_ = false;
    std::thread worker_;
};

}  // namespace discora

#pragma once

#include <QObject>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "game/music.h"
#include "platform/fluid_audio.h"

namespace discora {

// The music device on FluidSynth with the GM SoundFont. The SoundFont loads and the synthesiser
// starts on a thread of their own, the first time a tune is asked for, so neither start-up nor
// the game's thread ever waits for audio. The synthesiser renders on the audio output's own
// thread, which notices when the tune has played out and reports it to the game's thread as a
// queued event. An output that stops asking for music (its sound server went away, or does not
// answer) ends the tune: the next one opens a fresh output, or fails when none opens.
class FluidMusic : public QObject, public MusicDevice {
  public:
    explicit FluidMusic(QObject* parent = nullptr);
    // Waits at most kQuitBoundMs for the music thread: one stuck in the sound server is left to
    // end on its own, with everything it uses.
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

    // The output asks for music every period (0.19 s) while it plays; after this long without a
    // request the tune counts as played out.
    static constexpr int kStallMs = 3000;
    static constexpr int kQuitBoundMs = 1000;

    // What the game's thread shares with the music thread and the output's thread (defined
    // with the device).
    struct Core;

  private:
    std::shared_ptr<Core> core_;
    std::function<void(int)> ended_;  // the game's thread only
    bool started_ = false;            // the music thread runs
};

}  // namespace discora

#pragma once

#include <fluidsynth.h>

namespace discora {

// How a synthesiser is set up.
enum class SynthSetup {
    // For the background music: large audio periods and no more voices than the tunes need.
    Music,
    // FluidSynth's own defaults: the yardstick the music's setup is held to.
    Defaults,
};

// The music's audio period: FluidSynth's largest, 0.19 s at 44.1 kHz. Background music needs no
// low latency, and FluidSynth's own 64 frames wake the game and the sound server every 1.5 ms.
inline constexpr int kMusicPeriodFrames = 8192;
// The frames of music an output holds: what is rendered is heard at most this much later (0.74 s
// at 44.1 kHz), which is also when a volume change is heard.
inline constexpr int kMusicLatencyFrames = 4 * kMusicPeriodFrames;
// The rate of PulseAudio's default sink.
inline constexpr int kMusicSampleRate = 44100;
// The music's voices: the tunes sound up to 54 at once with the small GM SoundFont, and a
// SoundFont with stereo samples takes two voices a note.
inline constexpr int kMusicPolyphony = 128;

// New settings for a synthesiser whose tunes are timed by the samples it renders, so that a
// tune's end is known on the thread that renders it. Null when FluidSynth does not open here or
// has no memory left.
fluid_settings_t* NewSynthSettings(SynthSetup setup);

// Opens FluidSynth's audio output for settings, rendering through render(data, ...): the sound
// server when one is running, else ALSA. Null when neither opens. The settings' "audio.driver" is
// left at the one that opened.
fluid_audio_driver_t* OpenFluidAudio(fluid_settings_t* settings, fluid_audio_func_t render,
                                     void* data);

}  // namespace discora

#include "platform/fluid_audio.h"

#include <string>

#include "platform/sound_libraries.h"
#include "platform/sound_server.h"

namespace discora {

fluid_settings_t* NewSynthSettings(SynthSetup setup) {
    if (!FluidSynth()) return nullptr;
    fluid_settings_t* settings = Fluid().new_fluid_settings();
    if (!settings) return nullptr;
    Fluid().fluid_settings_setstr(settings, "player.timing-source", "sample");
    Fluid().fluid_settings_setint(settings, "synth.lock-memory", 0);
    if (setup == SynthSetup::Defaults) return settings;
    Fluid().fluid_settings_setint(settings, "audio.period-size", kMusicPeriodFrames);
    // The sound server takes one period at a time; ALSA gets two, so that one plays while the
    // next is rendered.
    Fluid().fluid_settings_setint(settings, "audio.periods", 2);
    Fluid().fluid_settings_setint(settings, "synth.polyphony", kMusicPolyphony);
    // The interpolation stays at FluidSynth's default (fourth order): linear interpolation, or
    // rendering at 48 kHz, moves the first tune's level by more than half a decibel in places.
    Fluid().fluid_settings_setnum(settings, "synth.sample-rate", kMusicSampleRate);
    return settings;
}

fluid_audio_driver_t* OpenFluidAudio(fluid_settings_t* settings, fluid_audio_func_t render,
                                     void* data) {
    for (const char* driver : {"pulseaudio", "alsa"}) {
        if (std::string(driver) == "pulseaudio" && !SoundServerRunning()) continue;
        Fluid().fluid_settings_setstr(settings, "audio.driver", driver);
        if (fluid_audio_driver_t* opened = Fluid().new_fluid_audio_driver2(settings, render, data))
            return opened;
    }
    return nullptr;
}

}  // namespace discora

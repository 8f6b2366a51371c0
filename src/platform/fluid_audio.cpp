#include "platform/fluid_audio.h"

#include <dlfcn.h>

#include <mutex>
#include <string>

#include "platform/sound_server.h"

namespace discora {

namespace {

void IgnoreAlsaMessage(const char*, int, const char*, int, const char*, ...) {}

}  // namespace

void SilenceSoundLibraries() {
    // Once for the run: the probe and the music thread may both ask at the same time.
    static std::once_flag once;
    std::call_once(once, [] {
        for (int level = FLUID_PANIC; level <= FLUID_DBG; ++level)
            fluid_set_log_function(level, nullptr, nullptr);
        // ALSA's error handler, looked up by name: libasound is only there as FluidSynth's own
        // dependency, and the program does not link it itself.
        using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
        using SetHandler = int (*)(Handler);
        if (void* symbol = dlsym(RTLD_DEFAULT, "snd_lib_error_set_handler"))
            reinterpret_cast<SetHandler>(symbol)(&IgnoreAlsaMessage);
    });
}

fluid_settings_t* NewSynthSettings(SynthSetup setup) {
    fluid_settings_t* settings = new_fluid_settings();
    if (!settings) return nullptr;
    fluid_settings_setstr(settings, "player.timing-source", "sample");
    fluid_settings_setint(settings, "synth.lock-memory", 0);
    if (setup == SynthSetup::Defaults) return settings;
    fluid_settings_setint(settings, "audio.period-size", kMusicPeriodFrames);
    // The sound server takes one period at a time; ALSA gets two, so that one plays while the
    // next is rendered.
    fluid_settings_setint(settings, "audio.periods", 2);
    fluid_settings_setint(settings, "synth.polyphony", kMusicPolyphony);
    // The rate of PulseAudio's default sink. The interpolation stays at FluidSynth's default
    // (fourth order): linear interpolation, or rendering at 48 kHz, moves the first tune's
    // level by more than half a decibel in places.
    fluid_settings_setnum(settings, "synth.sample-rate", 44100.0);
    return settings;
}

fluid_audio_driver_t* OpenFluidAudio(fluid_settings_t* settings, fluid_audio_func_t render,
                                     void* data) {
    SilenceSoundLibraries();
    for (const char* driver : {"pulseaudio", "alsa"}) {
        if (std::string(driver) == "pulseaudio" && !SoundServerRunning()) continue;
        fluid_settings_setstr(settings, "audio.driver", driver);
        if (fluid_audio_driver_t* opened = new_fluid_audio_driver2(settings, render, data))
            return opened;
    }
    return nullptr;
}

}  // namespace discora

#include "platform/soundfont.h"

#include <fluidsynth.h>

#include <cstdlib>

namespace discora {

namespace {

void SilenceFluidSynth() {
    for (int level = FLUID_PANIC; level <= FLUID_DBG; ++level)
        fluid_set_log_function(level, nullptr, nullptr);
}

}  // namespace

std::string FindGmSoundFont() {
    SilenceFluidSynth();
    const char* chosen = std::getenv("DISCORA_SOUNDFONT");
    const char* candidates[] = {
        chosen, "/usr/share/sounds/sf2/default-GM.sf2", "/usr/share/sounds/sf3/default-GM.sf3",
        "/usr/share/sounds/sf2/FluidR3_GM.sf2", "/usr/share/sounds/sf2/TimGM6mb.sf2"};
    for (const char* path : candidates) {
        if (path && *path && fluid_is_soundfont(path)) return path;
    }
    return {};
}

bool FluidSynthCanOpenAudio() {
    SilenceFluidSynth();
    fluid_settings_t* settings = new_fluid_settings();
    if (!settings) return false;
    bool ok = false;
    if (fluid_synth_t* synth = new_fluid_synth(settings)) {
        if (fluid_audio_driver_t* driver = new_fluid_audio_driver(settings, synth)) {
            ok = true;
            delete_fluid_audio_driver(driver);
        }
        delete_fluid_synth(synth);
    }
    delete_fluid_settings(settings);
    return ok;
}

}  // namespace discora

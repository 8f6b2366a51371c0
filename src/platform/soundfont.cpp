#include "platform/soundfont.h"

#include <fluidsynth.h>

#include <cstdlib>

#include "platform/fluid_audio.h"

namespace discora {

std::string FindGmSoundFont() {
    SilenceSoundLibraries();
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
    SilenceSoundLibraries();
    fluid_settings_t* settings = new_fluid_settings();
    if (!settings) return false;
    bool ok = false;
    if (fluid_synth_t* synth = new_fluid_synth(settings)) {
        const auto render = [](void* data, int len, int nfx, float* fx[], int nout, float* out[]) {
            return fluid_synth_process(static_cast<fluid_synth_t*>(data), len, nfx, fx, nout, out);
        };
        if (fluid_audio_driver_t* driver = OpenFluidAudio(settings, render, synth)) {
            ok = true;
            delete_fluid_audio_driver(driver);
        }
        delete_fluid_synth(synth);
    }
    delete_fluid_settings(settings);
    return ok;
}

}  // namespace discora

#include "platform/soundfont.h"

#include <algorithm>
#include <cstdlib>

#include "platform/fluid_audio.h"
#include "platform/sound_libraries.h"

namespace discora {

std::string FindGmSoundFont() {
    if (!FluidSynth()) return {};
    const char* chosen = std::getenv("DISCORA_SOUNDFONT");
    const char* candidates[] = {
        chosen, "/usr/share/sounds/sf2/default-GM.sf2", "/usr/share/sounds/sf3/default-GM.sf3",
        "/usr/share/sounds/sf2/FluidR3_GM.sf2", "/usr/share/sounds/sf2/TimGM6mb.sf2"};
    for (const char* path : candidates) {
        if (path && *path && Fluid().fluid_is_soundfont(path)) return path;
    }
    return {};
}

bool FluidSynthCanOpenAudio() {
    // FluidSynth's short periods: the output closes as soon as it has opened. No synthesiser:
    // the output only has to open, and it plays silence meanwhile.
    fluid_settings_t* settings = NewSynthSettings(SynthSetup::Defaults);
    if (!settings) return false;
    const auto silence = [](void*, int len, int nfx, float* fx[], int nout, float* out[]) {
        for (int i = 0; i < nout; ++i) std::fill_n(out[i], len, 0.0f);
        for (int i = 0; i < nfx; ++i) std::fill_n(fx[i], len, 0.0f);
        return FLUID_OK;
    };
    fluid_audio_driver_t* driver = OpenFluidAudio(settings, silence, nullptr);
    if (driver) Fluid().delete_fluid_audio_driver(driver);
    Fluid().delete_fluid_settings(settings);
    return driver != nullptr;
}

}  // namespace discora

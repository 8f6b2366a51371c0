#pragma once

#include <fluidsynth.h>

namespace discora {

// Keeps FluidSynth and the sound libraries under it (ALSA) from writing to stderr: a machine
// without a sound card would otherwise see a page of complaints at every start.
void SilenceSoundLibraries();

// Opens FluidSynth's audio output for settings, rendering through render(data, ...): the sound
// server when one is running, else ALSA. Null when neither opens. The settings' "audio.driver" is
// left at the one that opened.
fluid_audio_driver_t* OpenFluidAudio(fluid_settings_t* settings, fluid_audio_func_t render,
                                     void* data);

}  // namespace discora

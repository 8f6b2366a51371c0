#pragma once

#include <string>

namespace discora {

// The General MIDI SoundFont to play music with: the first that exists and reads as a SoundFont
// of the usual Debian places (or $DISCORA_SOUNDFONT). Empty when there is none.
std::string FindGmSoundFont();

// True when FluidSynth can open an audio output on this machine.
bool FluidSynthCanOpenAudio();

}  // namespace discora

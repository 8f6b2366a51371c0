#pragma once

#include <QByteArray>
#include <functional>

#include "platform/audio_format.h"

namespace discora {

// An audio output for the effects. It is made, used and destroyed on the effect thread only
// (see EffectPlayer), so any of its calls may wait on the sound server without holding up the
// game.
class EffectOutput {
  public:
    virtual ~EffectOutput() = default;

    // Whether the machine has any audio output.
    virtual bool Exists() = 0;
    // Opens a stream in format unless one is open in it; false when none can be opened.
    virtual bool Open(const AudioFormat& format) = 0;
    // Plays samples on the stream Open opened; done runs once they have been heard, or at once
    // when there is no stream. An effect still playing is cut short and reported done.
    virtual void Play(const AudioFormat& format, QByteArray samples,
                      std::function<void()> done) = 0;
};

}  // namespace discora

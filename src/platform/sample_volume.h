#pragma once

#include <QByteArray>

#include "platform/audio_format.h"

namespace discora {

// Scales 8-bit (unsigned) or 16-bit samples to percent (0..100) of their loudness.
void ScaleSamples(QByteArray& samples, AudioFormat::Sample format, int percent);

}  // namespace discora

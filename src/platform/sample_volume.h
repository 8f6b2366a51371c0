#pragma once

#include <QAudioFormat>
#include <QByteArray>

namespace discora {

// Scales 8-bit (unsigned) or 16-bit samples to percent (0..100) of their loudness.
void ScaleSamples(QByteArray& samples, QAudioFormat::SampleFormat format, int percent);

}  // namespace discora

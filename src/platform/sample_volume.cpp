/*
 * Turns samples down in place with integer arithmetic; at 100 percent or above the buffer stays
 * untouched.
 */
#include "platform/sample_volume.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace discora {

void ScaleSamples(QByteArray& samples, AudioFormat::Sample format, int percent) {
    percent = std::clamp(percent, 0, 100);
    if (percent == 100) return;
    if (format == AudioFormat::Sample::UInt8) {
        for (char& byte : samples) {
            // Silence is 128 in unsigned samples, so the distance from it is scaled: at 50
            // percent, 228 becomes 128 + 100 * 50 / 100 = 178.
            const int centred = static_cast<std::uint8_t>(byte) - 128;
            byte = static_cast<char>(128 + centred * percent / 100);
        }
    } else {
        // An odd last byte is left as it is.
        for (qsizetype at = 0; at + 1 < samples.size(); at += 2) {
            std::int16_t sample;
            std::memcpy(&sample, samples.data() + at, 2);
            sample = static_cast<std::int16_t>(sample * percent / 100);
            std::memcpy(samples.data() + at, &sample, 2);
        }
    }
}

}  // namespace discora

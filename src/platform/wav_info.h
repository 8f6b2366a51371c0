#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace discora {

// What the header of a PCM WAV file says about its sound.
struct WavInfo {
    int channels = 0;
    int sampleRate = 0;
    int bitsPerSample = 0;
    std::uint64_t dataOffset = 0;  // where the samples start in the file
    std::uint64_t dataBytes = 0;
    int lengthMs = 0;  // the playing time
};

// Reads the header of a PCM WAV file; nothing when the file is missing or not such a file.
std::optional<WavInfo> ReadWavInfo(const std::string& path);

}  // namespace discora

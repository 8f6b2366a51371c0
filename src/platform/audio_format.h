#pragma once

#include <cstdint>

namespace discora {

// How an effect's samples are laid out: what its WAV file says, and what the sound server is
// asked to play.
struct AudioFormat {
    enum class Sample { UInt8, Int16 };

    int sampleRate = 0;
    int channels = 0;
    Sample sample = Sample::Int16;

    int BytesPerFrame() const { return channels * (sample == Sample::UInt8 ? 1 : 2); }
    int BytesForMs(int ms) const {
        return static_cast<int>(std::int64_t{sampleRate} * ms / 1000) * BytesPerFrame();
    }
    int MsForBytes(std::int64_t bytes) const {
        const int frameBytes = BytesPerFrame();
        if (frameBytes == 0 || sampleRate == 0) return 0;
        return static_cast<int>(bytes / frameBytes * 1000 / sampleRate);
    }
    // The value of a silent sample, byte by byte.
    char SilenceByte() const { return sample == Sample::UInt8 ? char(0x80) : char(0); }

    bool operator==(const AudioFormat&) const = default;
};

}  // namespace discora

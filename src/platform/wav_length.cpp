/*
 * Finds the playing time by dividing the size of the data chunk by the byte rate from the fmt
 * chunk before it, seeking past the chunks in between.
 */
#include "platform/wav_length.h"

#include <cstdint>
#include <cstring>
#include <fstream>

namespace discora {

namespace {

std::uint32_t Le32(const unsigned char* p) {
    return p[0] | (p[1] << 8) | (p[2] << 16) | (std::uint32_t(p[3]) << 24);
}

}  // namespace

std::optional<int> WavLengthMs(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    unsigned char riff[12];
    if (!in.read(reinterpret_cast<char*>(riff), 12)) return std::nullopt;
    if (std::memcmp(riff, "RIFF", 4) != 0 || std::memcmp(riff + 8, "WAVE", 4) != 0)
        return std::nullopt;
    std::uint32_t byteRate = 0;
    unsigned char chunk[8];
    while (in.read(reinterpret_cast<char*>(chunk), 8)) {
        const std::uint32_t size = Le32(chunk + 4);
        if (std::memcmp(chunk, "fmt ", 4) == 0 && size >= 16) {
            unsigned char fmt[16];
            if (!in.read(reinterpret_cast<char*>(fmt), 16)) return std::nullopt;
            byteRate = Le32(fmt + 8);
            in.seekg(size - 16 + (size & 1), std::ios::cur);
        } else if (std::memcmp(chunk, "data", 4) == 0) {
            // No fmt chunk has come yet, or it gave a rate of zero, which cannot be divided by.
            if (byteRate == 0) return std::nullopt;
            // Multiplied in 64 bits, since 32 would overflow from about 4.3 MB: 882000 bytes at
            // 176400 a second give 5000 ms.
            return static_cast<int>(std::uint64_t(size) * 1000 / byteRate);
        } else {
            in.seekg(size + (size & 1), std::ios::cur);
        }
    }
    return std::nullopt;
}

}  // namespace discora

/*
 * Walks the chunks of a RIFF file up to its data chunk and gathers the format from the fmt chunk
 * on the way, without reading a sample. The fmt chunk has to come first, because the playing time
 * is worked out from its byte rate.
 */
#include "platform/wav_info.h"

#include <cstring>
#include <fstream>

namespace discora {

namespace {

// The top byte is widened before its shift, as a value of 128 or more would not fit a signed int.
std::uint32_t Le32(const unsigned char* p) {
    return p[0] | (p[1] << 8) | (p[2] << 16) | (std::uint32_t(p[3]) << 24);
}
std::uint16_t Le16(const unsigned char* p) {
    return static_cast<std::uint16_t>(p[0] | (p[1] << 8));
}

}  // namespace

std::optional<WavInfo> ReadWavInfo(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    unsigned char riff[12];
    if (!in.read(reinterpret_cast<char*>(riff), 12)) return std::nullopt;
    if (std::memcmp(riff, "RIFF", 4) != 0 || std::memcmp(riff + 8, "WAVE", 4) != 0)
        return std::nullopt;
    WavInfo info;
    std::uint32_t byteRate = 0;
    unsigned char chunk[8];
    while (in.read(reinterpret_cast<char*>(chunk), 8)) {
        const std::uint32_t size = Le32(chunk + 4);
        if (std::memcmp(chunk, "fmt ", 4) == 0 && size >= 16) {
            unsigned char fmt[16];
            if (!in.read(reinterpret_cast<char*>(fmt), 16)) return std::nullopt;
            if (Le16(fmt) != 1) return std::nullopt;  // PCM only
            info.channels = Le16(fmt + 2);
            info.sampleRate = static_cast<int>(Le32(fmt + 4));
            byteRate = Le32(fmt + 8);
            info.bitsPerSample = Le16(fmt + 14);
            // Skips what a longer fmt chunk holds beyond the 16 bytes read, and the pad byte after
            // an odd size: a size of 18 skips 2.
            in.seekg(size - 16 + (size & 1), std::ios::cur);
        } else if (std::memcmp(chunk, "data", 4) == 0) {
            if (byteRate == 0 || info.channels == 0) return std::nullopt;
            info.dataOffset = static_cast<std::uint64_t>(in.tellg());
            info.dataBytes = size;
            info.lengthMs = static_cast<int>(std::uint64_t(size) * 1000 / byteRate);
            return info;
        } else {
            in.seekg(size + (size & 1), std::ios::cur);
        }
    }
    // The file ended before a data chunk turned up.
    return std::nullopt;
}

}  // namespace discora

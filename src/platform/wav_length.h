#pragma once

#include <optional>
#include <string>

namespace discora {

// The playing time of a PCM WAV file in milliseconds, read from its header; nothing when the
// file is not a WAV file that can be measured.
std::optional<int> WavLengthMs(const std::string& path);

}  // namespace discora

#pragma once

#include <cstdint>
#include <string_view>

namespace discora {

// FNV-1a, 64 bits: the same text gives the same fingerprint in every build and on every machine,
// so it can name what is kept in a file.
std::uint64_t Fingerprint(std::string_view text);

}  // namespace discora

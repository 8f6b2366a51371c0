/*
 * Hashes text byte by byte, taken unsigned so that char's signedness cannot matter.
 */
#include "files/fingerprint.h"

namespace discora {

std::uint64_t Fingerprint(std::string_view text) {
    std::uint64_t hash = 14695981039346656037ull;
    for (unsigned char c : text) {
        hash ^= c;
        hash *= 1099511628211ull;
    }
    return hash;
}

}  // namespace discora

/*
 * Turns 16-bit values into printable text and back, one variable-length number at a time.
 * EncodeWeights and DecodeWeights mirror each other through PutNumber and GetNumber, which share
 * one digit table. A nonzero value never codes to 0, which leaves 0 free to announce a run.
 */
#include "brain/weight_text.h"

namespace discora::bits {

namespace {

constexpr std::string_view kDigits =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+-";

// The low five bits go first: 40 gives 8 plus the continuation bit, then 1, written as oB.
void PutNumber(std::string& out, std::uint32_t n) {
    do {
        std::uint32_t chunk = n & 31;
        n >>= 5;
        if (n) chunk |= 32;
        out.push_back(kDigits[chunk]);
    } while (n);
}

// Reads one number at `pos`; false when the text ends inside it or holds a foreign character.
bool GetNumber(std::string_view text, std::size_t& pos, std::uint32_t& n) {
    n = 0;
    // Reads seven characters at most; a number still marked as continuing after them is refused.
    for (int shift = 0; pos < text.size() && shift < 32; shift += 5) {
        const std::size_t digit = kDigits.find(text[pos++]);
        if (digit == std::string_view::npos) return false;
        n |= static_cast<std::uint32_t>(digit & 31) << shift;
        if (!(digit & 32)) return true;
    }
    return false;
}

}  // namespace

std::string EncodeWeights(const std::vector<std::int16_t>& values) {
    std::string out;
    for (std::size_t i = 0; i < values.size();) {
        if (values[i] == 0) {
            std::size_t run = 0;
            while (i + run < values.size() && values[i + run] == 0) ++run;
            PutNumber(out, 0);
            PutNumber(out, static_cast<std::uint32_t>(run));
            i += run;
            continue;
        }
        const int v = values[i++];
        // 3 becomes 6 and -3 becomes 5; -32768 gives 65535, the largest value code DecodeWeights
        // accepts.
        PutNumber(out, v > 0 ? 2u * v : 2u * -v - 1);
    }
    return out;
}

std::vector<std::int16_t> DecodeWeights(std::string_view text) {
    std::vector<std::int16_t> values;
    std::size_t pos = 0;
    std::uint32_t n = 0;
    while (pos < text.size()) {
        if (!GetNumber(text, pos, n)) return {};
        if (n == 0) {
            if (!GetNumber(text, pos, n)) return {};
            values.insert(values.end(), n, 0);
        } else if (n > 65535) {
            return {};
        } else {
            // The negation wraps in unsigned arithmetic and the 16-bit cast brings the sign back:
            // 5 gives -3.
            values.push_back(static_cast<std::int16_t>(n % 2 == 0 ? n / 2 : -((n + 1) / 2)));
        }
    }
    return values;
}

}  // namespace discora::bits

/*
 * Reads plain decimal text digit by digit without floating point, so halves are recognised
 * exactly. Scan splits the text into a sign and two runs of digits, which are views into the
 * caller's text, and both RoundedDecimal and DecimalIsNonZero work from them. ToInt16 is a
 * separate range check.
 */
#include "files/decimal_text.h"

#include <limits>

namespace discora {

namespace {

constexpr std::int64_t kBound = 1'000'000'000'000;

struct Decimal {
    bool negative = false;
    std::string_view whole;     // digits before the point
    std::string_view fraction;  // digits after it
};

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

std::string_view TakeDigits(std::string_view& text) {
    std::size_t n = 0;
    while (n < text.size() && IsDigit(text[n])) ++n;
    const std::string_view digits = text.substr(0, n);
    text.remove_prefix(n);
    return digits;
}

std::optional<Decimal> Scan(std::string_view text) {
    Decimal d;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        d.negative = text.front() == '-';
        text.remove_prefix(1);
    }
    d.whole = TakeDigits(text);
    if (!text.empty() && text.front() == '.') {
        text.remove_prefix(1);
        d.fraction = TakeDigits(text);
    }
    // Leftover text refuses the whole, and so does a sign or point without a digit: "7." passes,
    // "." does not.
    if (!text.empty() || (d.whole.empty() && d.fraction.empty())) return std::nullopt;
    return d;
}

bool AllZero(std::string_view digits) {
    return digits.find_first_not_of('0') == std::string_view::npos;
}

}  // namespace

std::optional<std::int64_t> RoundedDecimal(std::string_view text) {
    const auto d = Scan(text);
    if (!d) return std::nullopt;

    std::int64_t magnitude = 0;
    for (const char c : d->whole) {
        magnitude = magnitude * 10 + (c - '0');
        // Checked after each digit, so the magnitude stays below ten times the bound and cannot
        // overflow, however long the text.
        if (magnitude >= kBound) {
            magnitude = kBound;
            break;
        }
    }
    if (magnitude < kBound && !d->fraction.empty()) {
        const char first = d->fraction.front();
        // "2.5" is an exact half and stays at the even 2, while "2.501" lies above it and gives 3.
        // The sign is put on last, so "-3.5" gives -4.
        const bool exactHalf = first == '5' && AllZero(d->fraction.substr(1));
        const bool above = first > '5' || (first == '5' && !exactHalf);
        if (above || (exactHalf && magnitude % 2 == 1)) ++magnitude;
    }
    return d->negative ? -magnitude : magnitude;
}

std::optional<bool> DecimalIsNonZero(std::string_view text) {
    const auto d = Scan(text);
    if (!d) return std::nullopt;
    return !AllZero(d->whole) || !AllZero(d->fraction);
}

std::optional<std::int16_t> ToInt16(std::int64_t value) {
    if (value < std::numeric_limits<std::int16_t>::min() ||
        value > std::numeric_limits<std::int16_t>::max())
        return std::nullopt;
    return static_cast<std::int16_t>(value);
}

}  // namespace discora

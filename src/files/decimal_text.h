#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace discora {

// Numbers in the settings and saved-game files are plain decimals: an optional sign, digits and
// an optional fraction ("12", "-3", "+2.5", ".5", "7."). Nothing else is a number: no spaces, no
// exponent, no thousands separator. The decimal point is always ".", whatever the locale.

// The number rounded to the nearest integer, halves to the even neighbour ("2.5" gives 2,
// "3.5" gives 4). Magnitudes beyond a trillion are held at that bound, so any result outside the
// 16-bit range stays outside it.
std::optional<std::int64_t> RoundedDecimal(std::string_view text);

// Whether the number is other than zero, before any rounding ("0.4" is not zero).
std::optional<bool> DecimalIsNonZero(std::string_view text);

// The value when it fits a 16-bit signed integer.
std::optional<std::int16_t> ToInt16(std::int64_t value);

}  // namespace discora

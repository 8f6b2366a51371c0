#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The fitted evaluation's values as text that a source file can hold: each value zigzag-coded
// and written five bits a character (the sixth bit says more characters follow), runs of zeros
// as a zero followed by the run's length. Printable, free of quotes and backslashes.
namespace discora::bits {

std::string EncodeWeights(const std::vector<std::int16_t>& values);
// Nothing (an empty vector) when the text is damaged.
std::vector<std::int16_t> DecodeWeights(std::string_view text);

}  // namespace discora::bits

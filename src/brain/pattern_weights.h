#pragma once

#include <string_view>

namespace discora::bits {

// The fitted evaluation's values as made by tools/fit-weights, in the text of brain/weight_text.h.
std::string_view PatternWeightsText();

}  // namespace discora::bits

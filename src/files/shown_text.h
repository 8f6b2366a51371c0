#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace discora {

// The first word of text, at most maxChars characters long: it ends before white space, and a
// UTF-8 character is taken whole or not at all. A byte that begins no character counts as one.
std::string_view LeadingWord(std::string_view text, std::size_t maxChars);

// Text from outside (a paste, a file) as a message box can show it: UTF-8 characters as they
// are, control characters as escapes ("\x00", "\x1B", "\x7F", "\u0085"), and every byte that is
// not part of a whole UTF-8 character as "\xHH".
std::string ShowableText(std::string_view text);

}  // namespace discora

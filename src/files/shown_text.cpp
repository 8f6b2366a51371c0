/*
 * Makes text from outside fit to show, by walking it one UTF-8 character at a time with CharAt.
 * LeadingWord cuts without splitting a character, and ShowableText replaces what cannot be shown
 * with escapes. Both step over a single byte when CharAt returns 0, so they still move forward
 * through malformed text.
 */
#include "files/shown_text.h"

#include <cstdint>
#include <cstdio>

namespace discora {

namespace {

// The length of the well-formed UTF-8 character at the start of text (overlong forms,
// surrogates and code points past U+10FFFF refused), or 0 when none starts there; its code
// point in `code`.
std::size_t CharAt(std::string_view text, char32_t& code) {
    // The cast keeps bytes from 0x80 up from turning negative where char is signed. The text must
    // not be empty, as byte(0) is read unchecked.
    const auto byte = [&](std::size_t i) { return static_cast<std::uint8_t>(text[i]); };
    const std::uint8_t first = byte(0);
    if (first < 0x80) {
        code = first;
        return 1;
    }
    std::size_t length = 0;
    char32_t least = 0;
    if ((first & 0xE0) == 0xC0) {
        length = 2, code = first & 0x1F, least = 0x80;
    } else if ((first & 0xF0) == 0xE0) {
        length = 3, code = first & 0x0F, least = 0x800;
    } else if ((first & 0xF8) == 0xF0) {
        length = 4, code = first & 0x07, least = 0x10000;
    } else {
        return 0;
    }
    if (text.size() < length) return 0;
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(i) & 0xC0) != 0x80) return 0;
        code = (code << 6) | (byte(i) & 0x3F);
    }
    // C0 80 decodes to 0, below the 0x80 a two-byte form must reach, so it is refused; C3 A9 gives
    // (3 << 6) | 0x29 = 0xE9 and passes.
    if (code < least || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return 0;
    return length;
}

bool IsWhiteSpace(char ch) {
    return ch == ' ' || (ch >= '\t' && ch <= '\r');
}

std::string Escape(const char* form, unsigned value) {
    char text[12];
    std::snprintf(text, sizeof text, form, value);
    return text;
}

}  // namespace

std::string_view LeadingWord(std::string_view text, std::size_t maxChars) {
    std::size_t end = 0;
    for (std::size_t chars = 0; chars < maxChars && end < text.size() && !IsWhiteSpace(text[end]);
         ++chars) {
        char32_t code = 0;
        const std::size_t length = CharAt(text.substr(end), code);
        end += length == 0 ? 1 : length;
    }
    return text.substr(0, end);
}

std::string ShowableText(std::string_view text) {
    std::string shown;
    while (!text.empty()) {
        char32_t code = 0;
        const std::size_t length = CharAt(text, code);
        if (length == 0) {
            // Only one byte is skipped, so a good character right after a broken one is still
            // found: the bytes E2 82 41 show as \xE2\x82A.
            shown += Escape("\\x%02X", static_cast<std::uint8_t>(text.front()));
            text.remove_prefix(1);
            continue;
        }
        if (code < 0x20 || code == 0x7F)
            shown += Escape("\\x%02X", static_cast<unsigned>(code));
        else if (code >= 0x80 && code < 0xA0)
            shown += Escape("\\u%04X", static_cast<unsigned>(code));
        else
            shown += text.substr(0, length);
        text.remove_prefix(length);
    }
    return shown;
}

}  // namespace discora

/*
 * Looks up player texts through one function pointer shared by the whole program, and fills the
 * numbered places in them.
 */
#include "core/player_text.h"

namespace discora {

namespace {
TextTranslator translator = nullptr;
}  // namespace

void SetTextTranslator(TextTranslator t) {
    translator = t;
}

std::string Tr(const char* context, const char* english) {
    return translator ? translator(context, english) : std::string(english);
}

std::string Tr(const char* context, std::string_view english) {
    // A string_view need not end in a null character, so it is copied into a string first.
    return Tr(context, std::string(english).c_str());
}

std::string FillIn(std::string_view text, std::initializer_list<std::string_view> values) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%' && i + 1 < text.size() && text[i + 1] >= '1' && text[i + 1] <= '9') {
            const auto n = static_cast<std::size_t>(text[i + 1] - '1');
            // With two values, %2 gives n = 1 and is filled in, while %3 gives n = 2 and stays as
            // written.
            if (n < values.size()) {
                out += *(values.begin() + n);
                ++i;
                continue;
            }
        }
        out += text[i];
    }
    return out;
}

}  // namespace discora

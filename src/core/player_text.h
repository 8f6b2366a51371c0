#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

// The texts a player sees are written in English in the code and shown in the player's language.
// The plain C++ parts of the game (rules, flow, files) have no Qt: they call Tr() with a context
// and the English text, and mark texts kept in tables with DISCORA_TEXT. lupdate is told that Tr
// is a translate() and DISCORA_TEXT a QT_TRANSLATE_NOOP (translations/CMakeLists.txt), so it
// collects both. The program installs the Qt translator behind Tr() at start; without one, Tr()
// returns the English text unchanged.
#define DISCORA_TEXT(context, english) english

namespace discora {

using TextTranslator = std::string (*)(const char* context, const char* english);

// The translator Tr() uses from now on; nullptr gives English again.
void SetTextTranslator(TextTranslator translator);

std::string Tr(const char* context, const char* english);
// For a text marked with DISCORA_TEXT and kept as a string_view.
std::string Tr(const char* context, std::string_view english);

// The text with %1 ... %9 replaced by the values, each in one pass, as translations place them.
// A % not followed by the number of a value stays as it is.
std::string FillIn(std::string_view text, std::initializer_list<std::string_view> values);

}  // namespace discora

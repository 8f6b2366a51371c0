#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace discora {

// An INI ("profile") file read the way the Windows profile functions read it: "[section]" lines
// open a section; "key=value" lines inside a section are settings; everything else (lines before
// the first section, lines without "=", blank lines) is ignored. Section and key names match in
// any letter case. Blanks around names and values are dropped, and a value enclosed in double
// (or single) quotation marks loses them. Lines end with CR LF, LF or CR. When a key occurs more
// than once in a section of that name, the first line wins.
class Profile {
  public:
    explicit Profile(std::string_view text);

    std::optional<std::string> Find(std::string_view section, std::string_view key) const;

    // What the program receives when it asks with a 10-character buffer: the value, or the
    // fallback when the key is missing, cut to its first 9 characters.
    std::string Get(std::string_view section, std::string_view key,
                    std::string_view fallback) const;

    static constexpr std::size_t kValueLimit = 9;

  private:
    // A piece of text_, kept as offsets so that the profile can be copied and moved.
    struct Span {
        std::size_t begin;
        std::size_t size;
    };
    struct Entry {
        Span section;
        Span key;
        Span value;
    };
    std::string_view View(Span s) const { return std::string_view(text_).substr(s.begin, s.size); }

    std::string text_;
    std::vector<Entry> entries_;
};

// A value as it is written behind "key=" so that the reader above gives it back unchanged: as it
// stands, or in double quotation marks when the reader would otherwise drop its leading or
// trailing blanks (a key of one space) or a pair of quotation marks around it.
std::string ProfileValueText(std::string_view value);

// Sets key in section of the profile text, as the Windows profile writer does: an existing key
// line gets the new value, a new key goes at the end of its section, and a new section at the end
// of the text. Lines are ended with CR LF.
std::string ProfileWithValue(std::string_view text, std::string_view section, std::string_view key,
                             std::string_view value);

}  // namespace discora

/*
 * Reads and edits INI text. SplitLines cuts the text into offsets, and SectionName and KeyName
 * classify the lines; the Profile constructor and ProfileWithValue both go through them, so the
 * writer finds a setting by the same rules as the reader. Profile keeps its own copy of the text
 * and records the settings in file order, which is why the first match in Find is the first line.
 * ProfileWithValue returns a changed copy of the text and saves nothing itself.
 */
#include "files/profile.h"

namespace discora {

namespace {

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

std::string_view Trim(std::string_view s) {
    while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
    while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
    return s;
}

// Only A to Z are folded, so bytes outside ASCII must match exactly.
bool SameName(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
        if (lower(a[i]) != lower(b[i])) return false;
    }
    return true;
}

// Takes off one matching pair at most. The length test keeps a lone quotation mark from counting
// as both ends.
std::string_view WithoutQuotes(std::string_view value) {
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
        value.back() == value.front())
        return value.substr(1, value.size() - 2);
    return value;
}

struct Line {
    std::size_t begin;  // offset of the line in the text
    std::size_t end;    // offset of its line end (or of the end of the text)
    std::size_t next;   // offset of the following line
};

// The next of one line is the begin of the following one: "a\r\nb" gives {0, 1, 3} and {3, 4, 4}.
std::vector<Line> SplitLines(std::string_view text) {
    std::vector<Line> lines;
    std::size_t pos = 0;
    // A UTF-8 byte-order mark at the start is not part of the first line.
    if (text.substr(0, 3) == "\xEF\xBB\xBF") pos = 3;
    while (pos < text.size()) {
        std::size_t end = text.find_first_of("\r\n", pos);
        if (end == std::string_view::npos) end = text.size();
        std::size_t next = end;
        if (next < text.size() && text[next] == '\r') ++next;
        if (next < text.size() && text[next] == '\n') ++next;
        lines.push_back({pos, end, next});
        pos = next;
    }
    return lines;
}

// The name of a "[name]" line, or nothing for any other line.
std::optional<std::string_view> SectionName(std::string_view line) {
    line = Trim(line);
    if (line.empty() || line.front() != '[') return std::nullopt;
    // The last bracket closes the name and what follows it is ignored: "[A] x" names A.
    const std::size_t close = line.rfind(']');
    if (close == std::string_view::npos || close == 0) return std::nullopt;
    return Trim(line.substr(1, close - 1));
}

// The key of a "key=value" line, or nothing.
std::optional<std::string_view> KeyName(std::string_view line) {
    // The first equals sign splits the line, so "a=b=c" has the key a and the value b=c.
    const std::size_t eq = line.find('=');
    if (eq == std::string_view::npos) return std::nullopt;
    return Trim(line.substr(0, eq));
}

}  // namespace

std::string ProfileValueText(std::string_view value) {
    const bool blankAtAnEnd = !value.empty() && (IsBlank(value.front()) || IsBlank(value.back()));
    // The reader takes off one pair, so a value already in quotation marks gets a second pair
    // around it and comes back with its own.
    if (blankAtAnEnd || WithoutQuotes(value).size() != value.size())
        return "\"" + std::string(value) + "\"";
    return std::string(value);
}

Profile::Profile(std::string_view text) : text_(text) {
    const std::string_view all(text_);
    // The subtraction needs a part that points into text_; Trim and WithoutQuotes keep to this by
    // returning views of what they are given.
    const auto span = [&all](std::string_view part) {
        return Span{static_cast<std::size_t>(part.data() - all.data()), part.size()};
    };
    std::optional<Span> section;
    for (const Line& l : SplitLines(all)) {
        const std::string_view line = all.substr(l.begin, l.end - l.begin);
        if (const auto name = SectionName(line)) {
            section = span(*name);
            continue;
        }
        const auto key = KeyName(line);
        if (!section || !key) continue;
        // Trimming comes before the quotation marks are taken off, so blanks inside them survive.
        const std::string_view value = WithoutQuotes(Trim(line.substr(line.find('=') + 1)));
        entries_.push_back({*section, span(*key), span(value)});
    }
}

std::optional<std::string> Profile::Find(std::string_view section, std::string_view key) const {
    for (const Entry& e : entries_)
        if (SameName(View(e.section), section) && SameName(View(e.key), key))
            return std::string(View(e.value));
    return std::nullopt;
}

std::string Profile::Get(std::string_view section, std::string_view key,
                         std::string_view fallback) const {
    std::string value = Find(section, key).value_or(std::string(fallback));
    // The fallback is cut as well: "abcdefghijkl" becomes "abcdefghi".
    if (value.size() > kValueLimit) value.resize(kValueLimit);
    return value;
}

std::string ProfileWithValue(std::string_view text, std::string_view section, std::string_view key,
                             std::string_view value) {
    const std::string keyLine = std::string(key) + "=" + std::string(value) + "\r\n";
    const std::vector<Line> lines = SplitLines(text);

    bool inSection = false;
    std::optional<std::size_t> insertAt;  // after the last setting line of the section
    for (const Line& l : lines) {
        const std::string_view line = text.substr(l.begin, l.end - l.begin);
        if (const auto name = SectionName(line)) {
            if (insertAt) break;  // the first section of that name is the one written to
            inSection = SameName(*name, section);
            if (inSection) insertAt = l.next;
            continue;
        }
        if (!inSection) continue;
        const auto name = KeyName(line);
        if (!name) continue;
        // The old line goes together with its line end, since keyLine brings its own CR LF.
        if (SameName(*name, key))
            return std::string(text.substr(0, l.begin)) + keyLine +
                   std::string(text.substr(l.next));
        // Only setting lines move the place, so blank lines that end a section stay below a new
        // key: in "[A]\r\nx=1\r\n\r\n[B]" a key for A goes in at offset 10, before the blank line.
        insertAt = l.next;
    }

    std::string out(text);
    if (insertAt) {
        // The section's header or last setting may end the text without a line end.
        std::string insert = keyLine;
        if (*insertAt == text.size() && !text.empty() && text.back() != '\n' && text.back() != '\r')
            insert = "\r\n" + insert;
        return out.insert(*insertAt, insert);
    }
    // A last line without a line end is closed first, or the new header would become part of it.
    if (!out.empty() && out.back() != '\n' && out.back() != '\r') out += "\r\n";
    return out + "[" + std::string(section) + "]\r\n" + keyLine;
}

}  // namespace discora

#include "files/license_text.h"

#include <fstream>
#include <iterator>

namespace discora {

std::optional<std::string> ReadLicenseText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    const std::string raw{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    std::string text;
    std::string line;
    bool open = false;  // a line has begun and not yet ended
    for (std::size_t i = 0; i < raw.size(); ++i) {
        const char c = raw[i];
        if (c == '\r' || c == '\n') {
            if (c == '\r' && i + 1 < raw.size() && raw[i + 1] == '\n') ++i;
            text += line + "\r\n";
            line.clear();
            open = false;
        } else {
            line += c;
            open = true;
        }
    }
    if (open) text += line + "\r\n";
    return text;
}

}  // namespace discora

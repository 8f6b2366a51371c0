#include "files/license_text.h"

#include "files/safe_file.h"

namespace discora {

namespace {

// The first kLicenseTextLimit bytes, ending at a line end where one lies within them, so that
// no line is shown cut short. `raw` holds one byte more than the limit when the file is longer.
std::string WithinLimit(std::string raw) {
    if (raw.size() <= kLicenseTextLimit) return raw;
    raw.resize(kLicenseTextLimit);
    const std::size_t lastEnd = raw.find_last_of("\r\n");
    if (lastEnd != std::string::npos) raw.resize(lastEnd + 1);
    return raw;
}

}  // namespace

std::optional<std::string> ReadLicenseText(const std::string& path) {
    // The program folder may be reached through links (the installed bin/discora is one), so a
    // link is followed; what it reaches must still be a regular file.
    const auto read = ReadSmallFile(path, Symlinks::Follow, kLicenseTextLimit + 1);
    if (!read) return std::nullopt;
    const std::string raw = WithinLimit(*read);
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

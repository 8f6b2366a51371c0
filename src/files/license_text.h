#pragma once

#include <cstddef>
#include <optional>
#include <string>

namespace discora {

// The most of a licence file the About box shows; a longer file is cut at its last line end
// within this bound (or at the bound itself when it holds none) and the rest is not shown.
inline constexpr std::size_t kLicenseTextLimit = 64 * 1024;

// The text of a licence file as the About box shows it: every line in order, each followed by
// CR LF, the last one too. A line ends at CR LF, CR or LF. An empty file gives an empty text.
// Only a regular file is read, never waiting on it: a folder, a pipe, a device or a file that
// cannot be read gives nothing, as a missing file does.
std::optional<std::string> ReadLicenseText(const std::string& path);

}  // namespace discora

#pragma once

#include <optional>
#include <string>

namespace discora {

// The text of a licence file as the About box shows it: every line in order, each followed by
// CR LF, the last one too. A line ends at CR LF, CR or LF. An empty file gives an empty text;
// a file that cannot be read gives nothing.
std::optional<std::string> ReadLicenseText(const std::string& path);

}  // namespace discora

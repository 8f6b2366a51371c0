#pragma once

#include <string>

namespace discora {

// The path without the slashes at its end ("/" becomes "").
std::string WithoutTrailingSlashes(std::string path);

// The system's temporary folder: $TMPDIR when it is set to an absolute path, else /tmp; without
// a trailing slash.
std::string SystemTempFolder();

// "<parent>/discora-<uid>": the private folder that earlier versions kept in the system's
// temporary folder. Its settings file is taken over once (TakeOverOldSettings).
std::string PrivateFolderPathIn(const std::string& parent);

}  // namespace discora

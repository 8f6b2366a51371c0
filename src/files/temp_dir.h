#pragma once

#include <string>

namespace discora {

// The system's temporary folder: $TMPDIR when it is set to an absolute path, else /tmp; without
// a trailing slash.
std::string SystemTempFolder();

// The program's private folder inside `parent`, "<parent>/discora-<uid>", created with mode 0700
// when missing. The settings file and the automatic save live there, so that no other user can
// plant a file or a link under their names. An empty string when the folder cannot be trusted:
// it is a symbolic link, not a folder, or belongs to another user. A folder of ours that others
// may enter is closed to them (mode 0700) first.
std::string PrivateFolderIn(const std::string& parent);

// TempDir: the private folder inside the system's temporary folder, without a trailing slash;
// empty when it was refused.
std::string GetTempDir();

}  // namespace discora

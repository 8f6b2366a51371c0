#pragma once

#include <string>

namespace discora {

// The system's temporary folder: $TMPDIR when it is set to an absolute path, else /tmp; without
// a trailing slash.
std::string SystemTempFolder();

// "<parent>/discora-<uid>", the program's private folder inside `parent`.
std::string PrivateFolderPathIn(const std::string& parent);

// The program's private folder inside `parent`, created with mode 0700 when missing, checked and
// held open for the rest of the run (HeldPrivateFolder). The settings file, the automatic save
// and the lock that keeps to one copy live there, so that no other user can plant a file or a
// link under their names. An empty string when the folder cannot be trusted: it is a symbolic
// link, not a folder, or belongs to another user. A folder of ours that others may enter is
// closed to them (mode 0700) first.
std::string PrivateFolderIn(const std::string& parent);

}  // namespace discora

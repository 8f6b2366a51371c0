#pragma once

#include <string>

#include "files/private_folder.h"

namespace discora {

// The game's folder among the player's program state, which outlives a reboot:
// "$XDG_STATE_HOME/discora" when that variable is an absolute path, else
// "~/.local/state/discora". The settings file, the safety copy, the one-copy lock and the running
// copy's socket live there. Empty when no home folder is known.
std::string StateFolderPath();

// Makes the folder at path (missing parents too, each with mode 0700) and then checks and holds
// it as the private folder (HeldPrivateFolder). Empty when it cannot be trusted or made.
std::string MakeStateFolder(const std::string& path);

// The settings file that earlier versions kept in `oldFolder` becomes the settings file in
// `folder`, byte for byte, when `folder` has none yet and the old one is the player's own (the
// private folder's checks apply to it as to any file there). Taken over once: the old file is
// removed after the copy. True when a file was taken over.
bool TakeOverOldSettings(const PrivateFolder& folder, const std::string& oldFolder);

}  // namespace discora

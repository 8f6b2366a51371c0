#pragma once

#include <string>

namespace discora {

// The folder of the program's sounds, help and licence: the program's own folder where they lie
// beside it (the build folder), else `relativeDataFolder` seen from the program's folder (an
// installed program: /usr/games/discora finds ../share/games/discora). No trailing slash.
std::string ProgramDataFolder(const std::string& programFolder,
                              const std::string& relativeDataFolder);

// The folder the Load and Save dialogs open in: the program's folder where the player may write
// to it, else the player's documents folder (the home folder when the desktop names none).
std::string SavedGamesFolder(const std::string& programFolder);

}  // namespace discora

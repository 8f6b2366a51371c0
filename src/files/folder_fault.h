#pragma once

#include <string>

namespace discora {

// What keeps a private folder from being used, in the player's words, and what to do about it.
struct FolderFault {
    std::string what;    // "it belongs to another user"
    std::string remedy;  // a whole sentence
};

// Looks at the private folder at path, after it has been refused, and says why: a link, a file
// or another user's folder in its place, a folder that cannot be made, one the player may not
// write in, one on a file system that cannot be written. Looking changes nothing.
FolderFault DiagnosePrivateFolder(const std::string& path);

// True when the player may make and remove files in the open folder (its permissions, and a
// file system that can be written).
bool FolderWritable(int folderFd);

}  // namespace discora

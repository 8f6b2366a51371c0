#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "files/mapped_file.h"
#include "files/safe_file.h"

namespace discora {

// A folder that belongs to the player alone (mode 0700), held open from the moment it has been
// checked. Every file in it is reached through the open folder, never by its path again, so
// swapping the folder for a link later changes nothing. Names are plain file names without a
// slash; links in the folder are never followed.
class PrivateFolder {
  public:
    // Opens the folder at path without following a link in its place and checks it: a folder,
    // ours, and closed to others (a folder of ours that others may enter is closed first).
    // Nothing when any of that fails.
    static std::optional<PrivateFolder> Open(const std::string& path);

    const std::string& Path() const { return path_; }
    int Fd() const { return fd_.Get(); }

    // The file's first maxBytes, or nothing when it is missing or cannot be trusted: not a
    // regular file, not the player's own, or writable by others.
    std::optional<std::string> Read(const std::string& name, std::size_t maxBytes) const;

    // The same file's first maxBytes mapped into memory instead of read, for large files.
    std::optional<MappedFile> Map(const std::string& name, std::size_t maxBytes,
                                  MappedFile::Pages pages = MappedFile::Pages::AtOnce) const;

    // What a write may replace under the name.
    enum class Over {
        Anything,          // a link or another user's file is replaced, never written through
        RegularFileOrNone  // a link, a pipe or a folder is left as it is, and nothing written
    };

    // Replaces the file, all or nothing, by a new one of mode 0600.
    bool Write(const std::string& name, std::string_view content, Over over = Over::Anything) const;

    // Removes the file if it exists; false only when it exists and stays.
    bool Remove(const std::string& name) const;

  private:
    PrivateFolder(std::string path, UniqueFd fd) : path_(std::move(path)), fd_(std::move(fd)) {}

    // The file opened for reading when it can be trusted; `st` receives its status.
    UniqueFd OpenTrusted(const std::string& name, struct stat& st) const;

    std::string path_;
    UniqueFd fd_;
};

// The private folder at path as this run holds it: opened and checked the first time the path
// is asked for, and the same open folder every later time. nullptr when it was refused. Any
// thread.
const PrivateFolder* HeldPrivateFolder(const std::string& path);

// Where a path names a file directly inside a folder already held: that folder and the name.
struct HeldFile {
    const PrivateFolder* folder = nullptr;
    std::string name;
};
std::optional<HeldFile> FileInHeldFolder(const std::string& path);

// Test seam: forgets every held folder (closing them), as a new run of the program would.
void ForgetHeldPrivateFolders();

}  // namespace discora

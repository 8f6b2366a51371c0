#pragma once

#include <sys/stat.h>

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace discora {

// An open file descriptor, closed when it goes out of scope.
class UniqueFd {
  public:
    UniqueFd() = default;
    explicit UniqueFd(int fd) : fd_(fd) {}
    UniqueFd(UniqueFd&& other) noexcept : fd_(other.Release()) {}
    UniqueFd& operator=(UniqueFd&& other) noexcept;
    UniqueFd(const UniqueFd&) = delete;
    UniqueFd& operator=(const UniqueFd&) = delete;
    ~UniqueFd();

    int Get() const { return fd_; }
    bool IsOpen() const { return fd_ >= 0; }
    int Release();
    // Closes now and reports whether the close succeeded (a late write error shows up here).
    bool Close();

  private:
    int fd_ = -1;
};

enum class OpenMode {
    Read,       // an existing regular file, for reading
    CreateNew,  // a file that must not exist yet, for writing
};

// Opens path without following a symbolic link in its last component: a link planted in the
// file's place makes the open fail instead of reaching the file it points to. Reading refuses
// anything but a regular file (a directory or a pipe in the file's place).
UniqueFd OpenFileNoFollow(const std::string& path, OpenMode mode);

// Opens `name` inside the open folder `folder` for reading without following a link; nothing
// but a regular file is opened (a pipe cannot hang the open). `st` receives its status.
UniqueFd OpenRegularAt(int folder, const std::string& name, struct stat& st);

enum class Symlinks { Refuse, Follow };

// The first maxBytes of a regular file, or nothing when it cannot be opened or read.
std::optional<std::string> ReadSmallFile(const std::string& path, Symlinks symlinks,
                                         std::size_t maxBytes);

// The first maxBytes of an open file, or nothing when reading fails.
std::optional<std::string> ReadUpTo(int fd, std::size_t maxBytes);

// Gives a new file its owner and mode before its content goes in; false when it cannot.
using PrepareNewFile = std::function<bool(int fd)>;

// Writes content to a new file beside `name` in the open folder, flushes it to the disk and
// renames it over `name`: all or nothing. The new file's name is short (a dozen bytes, so any
// name the file system takes can be written this way) and the same for every write of `name`,
// so a write that was cut off leaves a file the next write of `name` removes. Any failure
// leaves `name` as it was and removes the new file.
bool ReplaceAt(int folder, const std::string& name, std::string_view content,
               const PrepareNewFile& prepare);

// The name ReplaceAt writes to before renaming, for the given attempt (0 first).
std::string NewFileNameFor(const std::string& name, int attempt);

// The steps of ReplaceAt, in order.
enum class ReplaceStep { Created, Prepared, Written, Flushed, Renamed };

// Test seam: called after each step of every ReplaceAt, so that a test can stop a write there
// (end the process, say). Null by default.
void SetReplaceStepHook(std::function<void(ReplaceStep)> hook);

// Saves content as the file at path, the file the player chose:
// - a symbolic link at path is followed, and the file it points to is written, as editors do;
// - an existing file keeps its owner, group, permission bits and other hard links; set-id bits
//   are dropped;
// - where a new file renamed over the old one keeps all that, the save is atomic (ReplaceAt);
//   where it cannot (another user's file, hard links, a group the player is not in, a folder
//   the player cannot write), the complete content is written into the file itself;
// - a file the player cannot write, or that is not a regular file, is left alone: false.
bool ReplaceFile(const std::string& path, std::string_view content);

}  // namespace discora

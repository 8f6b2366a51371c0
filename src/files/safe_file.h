#pragma once

#include <cstddef>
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

enum class Symlinks { Refuse, Follow };

// The first maxBytes of a regular file, or nothing when it cannot be opened or read.
std::optional<std::string> ReadSmallFile(const std::string& path, Symlinks symlinks,
                                         std::size_t maxBytes);

// Replaces the file at path by content, all or nothing: the content goes to a new file beside it,
// which is flushed to the disk and then renamed over path. Any failure leaves path as it was and
// removes the new file. A symbolic link at path is replaced, never written through. A file that
// is replaced keeps its permission bits; one that is not writable (read-only) is not replaced.
bool ReplaceFile(const std::string& path, std::string_view content);

}  // namespace discora

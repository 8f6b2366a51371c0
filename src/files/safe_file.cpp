#include "files/safe_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>

namespace discora {

UniqueFd& UniqueFd::operator=(UniqueFd&& other) noexcept {
    if (this != &other) {
        Close();
        fd_ = other.Release();
    }
    return *this;
}

UniqueFd::~UniqueFd() {
    Close();
}

int UniqueFd::Release() {
    const int fd = fd_;
    fd_ = -1;
    return fd;
}

bool UniqueFd::Close() {
    if (fd_ < 0) return true;
    const int result = ::close(Release());
    return result == 0;
}

UniqueFd OpenFileNoFollow(const std::string& path, OpenMode mode) {
    if (mode == OpenMode::CreateNew) {
        return UniqueFd(
            ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666));
    }
    // Non-blocking so that a pipe in the file's place cannot hang the open; it is refused below.
    UniqueFd fd(::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    struct stat st {};
    if (fd.IsOpen() && (::fstat(fd.Get(), &st) != 0 || !S_ISREG(st.st_mode))) return UniqueFd();
    return fd;
}

std::optional<std::string> ReadSmallFile(const std::string& path, Symlinks symlinks,
                                         std::size_t maxBytes) {
    UniqueFd fd;
    if (symlinks == Symlinks::Refuse) {
        fd = OpenFileNoFollow(path, OpenMode::Read);
    } else {
        fd = UniqueFd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
        struct stat st {};
        if (fd.IsOpen() && (::fstat(fd.Get(), &st) != 0 || !S_ISREG(st.st_mode))) fd = UniqueFd();
    }
    if (!fd.IsOpen()) return std::nullopt;

    std::string text;
    char buffer[4096];
    while (text.size() < maxBytes) {
        const ssize_t n = ::read(fd.Get(), buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return std::nullopt;
        if (n == 0) break;
        text.append(buffer, static_cast<std::size_t>(n));
    }
    if (text.size() > maxBytes) text.resize(maxBytes);
    return text;
}

namespace {

bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

// A name no other writer uses at the same moment; O_EXCL settles the rare clash.
std::string NewFileName(const std::string& folder, const std::string& name, int attempt) {
    static std::atomic<unsigned> counter{0};
    const auto ticks = std::chrono::steady_clock::now().time_since_epoch().count();
    const unsigned long long tag = static_cast<unsigned long long>(ticks) ^
                                   (static_cast<unsigned long long>(::getpid()) << 20) ^
                                   (static_cast<unsigned long long>(counter++) << 8) ^
                                   static_cast<unsigned>(attempt);
    return folder + "/." + name + ".new" + std::to_string(tag % 1'000'000'007ULL);
}

void SyncFolder(const std::string& folder) {
    UniqueFd dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.IsOpen()) ::fsync(dir.Get());
}

}  // namespace

bool ReplaceFile(const std::string& path, std::string_view content) {
    const std::size_t slash = path.find_last_of('/');
    const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    if (name.empty()) return false;
    const std::string folder = slash == std::string::npos ? "." : path.substr(0, slash);

    // A file the user has made read-only stays as it is, as it would if written in place.
    struct stat old {};
    const bool replacing = ::lstat(path.c_str(), &old) == 0 && S_ISREG(old.st_mode);
    if (replacing && ::access(path.c_str(), W_OK) != 0) return false;

    std::string fresh;
    UniqueFd fd;
    for (int attempt = 0; attempt < 100 && !fd.IsOpen(); ++attempt) {
        fresh = NewFileName(folder, name, attempt);
        fd = OpenFileNoFollow(fresh, OpenMode::CreateNew);
        if (!fd.IsOpen() && errno != EEXIST) return false;
    }
    if (!fd.IsOpen()) return false;

    if (replacing) ::fchmod(fd.Get(), old.st_mode & 07777);

    const bool written = WriteAll(fd.Get(), content) && ::fsync(fd.Get()) == 0 && fd.Close() &&
                         ::rename(fresh.c_str(), path.c_str()) == 0;
    if (!written) {
        fd.Close();
        ::unlink(fresh.c_str());
        return false;
    }
    SyncFolder(folder.empty() ? "/" : folder);
    return true;
}

}  // namespace discora

#include "files/safe_file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <vector>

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

namespace {

// Keeps fd only when it is open on a regular file.
UniqueFd OnlyRegular(UniqueFd fd, struct stat& st) {
    if (fd.IsOpen() && (::fstat(fd.Get(), &st) != 0 || !S_ISREG(st.st_mode))) return UniqueFd();
    return fd;
}

bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

std::string FolderOf(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string NameOf(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Opens a new file under the name of `attempt` with O_EXCL and locks it, so that a later write
// can tell a file being written from one left behind. A file of ours left behind unlocked is
// removed and its name used. -1 with errno EEXIST when the name is taken by a live or foreign
// file.
UniqueFd CreateNewFileAt(int folder, const std::string& fresh) {
    for (int tries = 0; tries < 2; ++tries) {
        UniqueFd fd(::openat(folder, fresh.c_str(),
                             O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666));
        if (fd.IsOpen()) {
            ::flock(fd.Get(), LOCK_EX | LOCK_NB);
            return fd;
        }
        if (errno != EEXIST) return fd;

        struct stat st {};
        UniqueFd left(
            ::openat(folder, fresh.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
        const bool oursAndIdle = left.IsOpen() && ::fstat(left.Get(), &st) == 0 &&
                                 S_ISREG(st.st_mode) && st.st_uid == ::geteuid() &&
                                 ::flock(left.Get(), LOCK_EX | LOCK_NB) == 0;
        if (!oursAndIdle || ::unlinkat(folder, fresh.c_str(), 0) != 0) break;
    }
    errno = EEXIST;
    return UniqueFd();
}

// Follows symbolic links at path (each relative to its own folder) to the name of the file they
// lead to, which need not exist yet. Nothing for a loop of links.
std::optional<std::string> FinalName(std::string path) {
    for (int hops = 0; hops < 40; ++hops) {
        struct stat st {};
        if (::lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return path;
        std::string target(static_cast<std::size_t>(st.st_size > 0 ? st.st_size : 4096) + 1, '\0');
        const ssize_t n = ::readlink(path.c_str(), target.data(), target.size());
        if (n <= 0 || static_cast<std::size_t>(n) >= target.size()) return std::nullopt;
        target.resize(static_cast<std::size_t>(n));
        path = target.front() == '/' ? target : FolderOf(path) + "/" + target;
    }
    return std::nullopt;
}

// Writes the whole content into the existing file itself: its inode, owner, group and links
// stay. Set-id bits are dropped before the new content goes in.
bool WriteInPlace(int folder, const std::string& name, const struct stat& old,
                  std::string_view content) {
    struct stat st {};
    UniqueFd fd(::openat(folder, name.c_str(), O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    if (!fd.IsOpen() || ::fstat(fd.Get(), &st) != 0 || st.st_ino != old.st_ino ||
        st.st_dev != old.st_dev || !S_ISREG(st.st_mode))
        return false;
    if ((st.st_mode & (S_ISUID | S_ISGID)) != 0 && ::fchmod(fd.Get(), st.st_mode & 01777) != 0)
        return false;
    return WriteAll(fd.Get(), content) &&
           ::ftruncate(fd.Get(), static_cast<off_t>(content.size())) == 0 &&
           ::fsync(fd.Get()) == 0 && fd.Close();
}

// A new file renamed over `old` gets its owner, group and permission bits (set-id bits
// dropped), or false when the player cannot give it them.
PrepareNewFile LikeTheOldFile(const struct stat& old) {
    return [old](int fd) {
        struct stat st {};
        if (::fstat(fd, &st) != 0) return false;
        if ((st.st_uid != old.st_uid || st.st_gid != old.st_gid) &&
            ::fchown(fd, old.st_uid, old.st_gid) != 0)
            return false;
        return ::fchmod(fd, old.st_mode & 01777) == 0;
    };
}

bool InGroup(gid_t group) {
    if (::getegid() == group) return true;
    const int count = ::getgroups(0, nullptr);
    if (count <= 0) return false;
    std::vector<gid_t> groups(static_cast<std::size_t>(count));
    const int got = ::getgroups(count, groups.data());
    return std::find(groups.begin(), groups.begin() + std::max(got, 0), group) !=
           groups.begin() + std::max(got, 0);
}

// Whether a new file renamed over `old` can be what the old one was: its only name, owned by
// the same user and group, in a folder the player may write.
bool RenameKeepsAll(int folder, const struct stat& old) {
    const bool root = ::geteuid() == 0;
    return old.st_nlink == 1 && (root || old.st_uid == ::geteuid()) &&
           (root || InGroup(old.st_gid)) && ::faccessat(folder, ".", W_OK | X_OK, AT_EACCESS) == 0;
}

}  // namespace

UniqueFd OpenFileNoFollow(const std::string& path, OpenMode mode) {
    if (mode == OpenMode::CreateNew) {
        return UniqueFd(
            ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666));
    }
    struct stat st {};
    return OpenRegularAt(AT_FDCWD, path, st);
}

UniqueFd OpenRegularAt(int folder, const std::string& name, struct stat& st) {
    // Non-blocking so that a pipe in the file's place cannot hang the open; it is refused.
    return OnlyRegular(
        UniqueFd(::openat(folder, name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC)),
        st);
}

std::optional<std::string> ReadUpTo(int fd, std::size_t maxBytes) {
    std::string text;
    char buffer[4096];
    while (text.size() < maxBytes) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return std::nullopt;
        if (n == 0) break;
        text.append(buffer, static_cast<std::size_t>(n));
    }
    if (text.size() > maxBytes) text.resize(maxBytes);
    return text;
}

std::optional<std::string> ReadSmallFile(const std::string& path, Symlinks symlinks,
                                         std::size_t maxBytes) {
    struct stat st {};
    UniqueFd fd =
        symlinks == Symlinks::Refuse
            ? OpenFileNoFollow(path, OpenMode::Read)
            : OnlyRegular(UniqueFd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC)), st);
    if (!fd.IsOpen()) return std::nullopt;
    return ReadUpTo(fd.Get(), maxBytes);
}

std::string NewFileNameFor(const std::string& name, int attempt) {
    // FNV-1a of the name: the same short name for every write of the same file.
    std::uint32_t hash = 2166136261u;
    for (const char ch : name) hash = (hash ^ static_cast<unsigned char>(ch)) * 16777619u;
    char text[16];
    std::snprintf(text, sizeof text, ".~%08x%d", hash, attempt);
    return text;
}

namespace {

std::function<void(ReplaceStep)>& StepHook() {
    static std::function<void(ReplaceStep)> hook;
    return hook;
}

// True, after telling the hook that the step is done.
bool Done(ReplaceStep step) {
    if (StepHook()) StepHook()(step);
    return true;
}

}  // namespace

void SetReplaceStepHook(std::function<void(ReplaceStep)> hook) {
    StepHook() = std::move(hook);
}

bool ReplaceAt(int folder, const std::string& name, std::string_view content,
               const PrepareNewFile& prepare) {
    if (name.empty() || name == "." || name == "..") return false;
    std::string fresh;
    UniqueFd fd;
    for (int attempt = 0; attempt < 10 && !fd.IsOpen(); ++attempt) {
        fresh = NewFileNameFor(name, attempt);
        fd = CreateNewFileAt(folder, fresh);
        if (!fd.IsOpen() && errno != EEXIST) return false;
    }
    if (!fd.IsOpen()) return false;
    Done(ReplaceStep::Created);

    const bool written = (!prepare || prepare(fd.Get())) && Done(ReplaceStep::Prepared) &&
                         WriteAll(fd.Get(), content) && Done(ReplaceStep::Written) &&
                         ::fsync(fd.Get()) == 0 && Done(ReplaceStep::Flushed) &&
                         ::renameat(folder, fresh.c_str(), folder, name.c_str()) == 0 &&
                         Done(ReplaceStep::Renamed);
    if (!written) {
        ::unlinkat(folder, fresh.c_str(), 0);
        return false;
    }
    fd.Close();
    ::fsync(folder);
    return true;
}

bool ReplaceFile(const std::string& path, std::string_view content) {
    const auto finalName = FinalName(path);
    if (!finalName) return false;
    const std::string name = NameOf(*finalName);
    if (name.empty()) return false;
    UniqueFd folder(::open(FolderOf(*finalName).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!folder.IsOpen()) return false;

    struct stat old {};
    if (::fstatat(folder.Get(), name.c_str(), &old, AT_SYMLINK_NOFOLLOW) != 0) {
        if (errno != ENOENT) return false;
        return ReplaceAt(folder.Get(), name, content, nullptr);
    }
    // A file the player has made read-only stays as it is.
    if (!S_ISREG(old.st_mode) || ::faccessat(folder.Get(), name.c_str(), W_OK, AT_EACCESS) != 0)
        return false;
    if (RenameKeepsAll(folder.Get(), old))
        return ReplaceAt(folder.Get(), name, content, LikeTheOldFile(old));
    return WriteInPlace(folder.Get(), name, old, content);
}

}  // namespace discora

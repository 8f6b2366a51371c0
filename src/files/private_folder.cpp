#include "files/private_folder.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <list>
#include <mutex>

namespace discora {

namespace {

// Folders held for the rest of the run. A list, so that the addresses handed out stay valid;
// looked up and added to under HeldLock, as pictures are read and kept from other threads.
std::list<PrivateFolder>& Held() {
    static std::list<PrivateFolder> held;
    return held;
}

std::unique_lock<std::mutex> HeldLock() {
    static std::mutex mutex;
    return std::unique_lock(mutex);
}

bool PlainName(const std::string& name) {
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos;
}

}  // namespace

std::optional<PrivateFolder> PrivateFolder::Open(const std::string& path) {
    // Everything is checked on the opened folder itself, so that it cannot be swapped between
    // the checks; O_NOFOLLOW refuses a link planted in its place.
    UniqueFd fd(::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    struct stat st {};
    if (!fd.IsOpen() || ::fstat(fd.Get(), &st) != 0) return std::nullopt;
    if (!S_ISDIR(st.st_mode) || st.st_uid != ::geteuid()) return std::nullopt;
    if ((st.st_mode & 077) != 0 && ::fchmod(fd.Get(), 0700) != 0) return std::nullopt;
    return PrivateFolder(path, std::move(fd));
}

UniqueFd PrivateFolder::OpenTrusted(const std::string& name, struct stat& st) const {
    if (!PlainName(name)) return UniqueFd();
    UniqueFd fd = OpenRegularAt(Fd(), name, st);
    // A file someone else put here, or could have changed, is not the player's.
    if (!fd.IsOpen() || st.st_uid != ::geteuid() || (st.st_mode & 022) != 0) return UniqueFd();
    return fd;
}

std::optional<std::string> PrivateFolder::Read(const std::string& name,
                                               std::size_t maxBytes) const {
    struct stat st {};
    const UniqueFd fd = OpenTrusted(name, st);
    if (!fd.IsOpen()) return std::nullopt;
    return ReadUpTo(fd.Get(), maxBytes);
}

std::optional<MappedFile> PrivateFolder::Map(const std::string& name, std::size_t maxBytes,
                                             MappedFile::Pages pages) const {
    struct stat st {};
    const UniqueFd fd = OpenTrusted(name, st);
    if (!fd.IsOpen() || st.st_size < 0) return std::nullopt;
    return MappedFile::Map(fd.Get(), std::min(std::size_t(st.st_size), maxBytes), pages);
}

bool PrivateFolder::Write(const std::string& name, std::string_view content, Over over) const {
    if (!PlainName(name)) return false;
    struct stat st {};
    if (over == Over::RegularFileOrNone &&
        (::fstatat(Fd(), name.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 ? !S_ISREG(st.st_mode)
                                                                      : errno != ENOENT))
        return false;
    return ReplaceAt(Fd(), name, content, [](int fd) { return ::fchmod(fd, 0600) == 0; });
}

bool PrivateFolder::Remove(const std::string& name) const {
    if (!PlainName(name)) return false;
    return ::unlinkat(Fd(), name.c_str(), 0) == 0 || errno == ENOENT;
}

const PrivateFolder* HeldPrivateFolder(const std::string& path) {
    if (path.empty()) return nullptr;
    const auto lock = HeldLock();
    for (const PrivateFolder& folder : Held())
        if (folder.Path() == path) return &folder;
    auto opened = PrivateFolder::Open(path);
    if (!opened) return nullptr;
    Held().push_back(std::move(*opened));
    return &Held().back();
}

std::optional<HeldFile> FileInHeldFolder(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    if (slash == std::string::npos) return std::nullopt;
    const std::string folder = path.substr(0, slash);
    const auto lock = HeldLock();
    for (const PrivateFolder& held : Held())
        if (held.Path() == folder) return HeldFile{&held, path.substr(slash + 1)};
    return std::nullopt;
}

void ForgetHeldPrivateFolders() {
    const auto lock = HeldLock();
    Held().clear();
}

}  // namespace discora

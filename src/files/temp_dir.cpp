#include "files/temp_dir.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>

#include "files/safe_file.h"

namespace discora {

namespace {

std::string WithoutTrailingSlashes(std::string path) {
    while (!path.empty() && path.back() == '/') path.pop_back();
    return path;
}

}  // namespace

std::string SystemTempFolder() {
    const char* tmpdir = std::getenv("TMPDIR");
    if (tmpdir && tmpdir[0] == '/') return WithoutTrailingSlashes(tmpdir);
    return "/tmp";
}

std::string PrivateFolderIn(const std::string& parent) {
    const std::string folder =
        WithoutTrailingSlashes(parent) + "/discora-" + std::to_string(::geteuid());
    ::mkdir(folder.c_str(), 0700);  // an existing folder is examined below like a new one

    // Everything is checked on the opened folder itself, so that it cannot be swapped between
    // the checks; O_NOFOLLOW refuses a link planted in its place.
    UniqueFd fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    struct stat st {};
    if (!fd.IsOpen() || ::fstat(fd.Get(), &st) != 0) return "";
    if (!S_ISDIR(st.st_mode) || st.st_uid != ::geteuid()) return "";
    if ((st.st_mode & 077) != 0 && ::fchmod(fd.Get(), 0700) != 0) return "";
    return folder;
}

std::string GetTempDir() {
    return PrivateFolderIn(SystemTempFolder());
}

}  // namespace discora

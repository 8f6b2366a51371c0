/*
 * Builds folder paths as text, from the environment and the user id, without touching the disk.
 */
#include "files/temp_dir.h"

#include <unistd.h>

#include <cstdlib>

namespace discora {

std::string WithoutTrailingSlashes(std::string path) {
    while (!path.empty() && path.back() == '/') path.pop_back();
    return path;
}

std::string SystemTempFolder() {
    const char* tmpdir = std::getenv("TMPDIR");
    if (tmpdir && tmpdir[0] == '/') return WithoutTrailingSlashes(tmpdir);
    return "/tmp";
}

std::string PrivateFolderPathIn(const std::string& parent) {
    // Stripping first makes "/" give "/discora-1000" for user 1000, with one slash.
    return WithoutTrailingSlashes(parent) + "/discora-" + std::to_string(::geteuid());
}

}  // namespace discora

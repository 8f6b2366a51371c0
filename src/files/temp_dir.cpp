#include "files/temp_dir.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>

#include "files/private_folder.h"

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

std::string PrivateFolderPathIn(const std::string& parent) {
    return WithoutTrailingSlashes(parent) + "/discora-" + std::to_string(::geteuid());
}

std::string PrivateFolderIn(const std::string& parent) {
    const std::string folder = PrivateFolderPathIn(parent);
    ::mkdir(folder.c_str(), 0700);  // an existing folder is examined like a new one
    return HeldPrivateFolder(folder) ? folder : "";
}

}  // namespace discora

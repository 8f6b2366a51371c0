/*
 * Finds and creates the folder for the game's lasting files, and moves an older settings file into
 * it. StateFolderPath only works out the path; MakeStateFolder creates and holds the folder, and
 * an empty string from either means there is none to use.
 */
#include "files/state_folder.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <vector>

#include "files/settings.h"
#include "files/temp_dir.h"

namespace discora {

namespace {

std::string HomeFolder() {
    const char* home = std::getenv("HOME");
    if (home && home[0] == '/') return home;
    std::vector<char> buffer(16384);
    passwd entry{};
    passwd* found = nullptr;
    // The strings of entry lie in buffer, so the path is copied into the returned string before
    // buffer is freed.
    if (::getpwuid_r(::geteuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found &&
        found->pw_dir && found->pw_dir[0] == '/')
        return found->pw_dir;
    return "";
}

// Creates every missing folder on the way to path, as the XDG rules ask: mode 0700. Folders that
// exist are left as they are; the last one is checked when it is held.
void MakeFolders(const std::string& path) {
    for (std::size_t slash = path.find('/', 1); slash != std::string::npos;
         slash = path.find('/', slash + 1))
        ::mkdir(path.substr(0, slash).c_str(), 0700);
    ::mkdir(path.c_str(), 0700);
}

}  // namespace

std::string StateFolderPath() {
    const char* state = std::getenv("XDG_STATE_HOME");
    if (state && state[0] == '/') return WithoutTrailingSlashes(state) + "/discora";
    const std::string home = HomeFolder();
    if (home.empty()) return "";
    return WithoutTrailingSlashes(home) + "/.local/state/discora";
}

std::string MakeStateFolder(const std::string& path) {
    if (path.empty() || path[0] != '/') return "";
    MakeFolders(path);
    // MakeFolders ignores mkdir errors, since an existing folder gives one too; a real failure
    // shows up here.
    return HeldPrivateFolder(path) ? path : "";
}

bool TakeOverOldSettings(const PrivateFolder& folder, const std::string& oldFolder) {
    // One byte is enough to learn whether a settings file can be read here.
    if (folder.Read(kSettingsFileName, 1).has_value()) return false;
    const auto old = PrivateFolder::Open(oldFolder);
    if (!old) return false;
    const auto bytes = old->Read(kSettingsFileName, kMaxSettingsBytes);
    if (!bytes || !folder.Write(kSettingsFileName, *bytes)) return false;
    // Removed only after the copy is written, so a failed write leaves the old file in place.
    old->Remove(kSettingsFileName);
    return true;
}

}  // namespace discora

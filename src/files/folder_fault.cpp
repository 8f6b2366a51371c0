/*
 * Finds a reason and a remedy for a refused folder by testing causes in a fixed order: no path,
 * nothing there, the wrong kind of thing, the wrong owner, then closed permissions. Later tests
 * lean on the earlier ones having passed, and what remains at the end is put down to the lock
 * file.
 */
#include "files/folder_fault.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "core/player_text.h"
#include "files/one_copy.h"

namespace discora {

namespace {

std::string ParentOf(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

// Why nothing can be made in the folder at path; empty when something can.
std::string WhyNotWritable(const std::string& path) {
    // Making an entry in a folder takes search permission as well as write permission.
    if (::access(path.c_str(), W_OK | X_OK) == 0) return "";
    if (errno == EROFS) return Tr("Files", "lies on a file system that cannot be written");
    if (errno == EACCES) return Tr("Files", "is closed to you for writing");
    return std::strerror(errno);
}

}  // namespace

FolderFault DiagnosePrivateFolder(const std::string& path) {
    if (path.empty())
        return {Tr("Files", "no place for it is known (HOME is not set)"),
                Tr("Files", "Set HOME to your home folder and start Discora again.")};
    struct stat st {};
    // lstat looks at a link itself; stat would report its target and the link test further down
    // could not match.
    if (::lstat(path.c_str(), &st) != 0) {
        // Both codes mean that nothing is there; ENOTDIR comes when an earlier part of the path is
        // not a folder.
        if (errno != ENOENT && errno != ENOTDIR)
            return {std::strerror(errno), Tr("Files", "Start Discora again once it is fixed.")};
        // The nearest folder on the way that exists is where the making stopped.
        std::string above = ParentOf(path);
        struct stat up {};
        // For /home/u/a/b with only /home/u present, this climbs from /home/u/a to /home/u. It
        // stops at "/" or ".", which are their own parents.
        while (::stat(above.c_str(), &up) != 0 && above != "/" && above != ".")
            above = ParentOf(above);
        if (!S_ISDIR(up.st_mode))
            return {FillIn(Tr("Files", "it cannot be made, as %1 is not a folder"), {above}),
                    FillIn(Tr("Files", "Delete or rename %1 and start Discora again."), {above})};
        const std::string remedy = Tr("Files", "Make the folder yourself and start Discora again.");
        if (const std::string why = WhyNotWritable(above); !why.empty())
            return {FillIn(Tr("Files", "it cannot be made, as %1 %2"), {above, why}), remedy};
        // Having climbed past the direct parent means that the parent is missing, so the message
        // names it: /home/u/a in the example above.
        if (above != ParentOf(path))
            return {
                FillIn(Tr("Files", "it cannot be made, as %1 does not exist"), {ParentOf(path)}),
                remedy};
        return {FillIn(Tr("Files", "it cannot be made in %1"), {above}), remedy};
    }
    if (S_ISLNK(st.st_mode))
        return {Tr("Files", "a link stands in its place, and Discora does not follow a link there"),
                Tr("Files", "Delete or rename the link and start Discora again.")};
    if (!S_ISDIR(st.st_mode))
        return {Tr("Files", "something other than a folder stands in its place"),
                Tr("Files", "Delete or rename it and start Discora again.")};
    // Ownership is settled before permissions, because the advice to change the mode only helps
    // the folder's owner.
    if (st.st_uid != ::geteuid())
        return {Tr("Files", "it belongs to another user"),
                Tr("Files",
                   "Delete or rename that folder (its owner or an administrator can) and start "
                   "Discora again.")};
    if (::access(path.c_str(), R_OK | X_OK) != 0)
        return {Tr("Files", "it is closed to you"),
                Tr("Files", "Open it to yourself (mode 700) and start Discora again.")};
    if (const std::string why = WhyNotWritable(path); !why.empty())
        return {FillIn(Tr("Files", "it %1"), {why}),
                Tr("Files", "Make it writable for yourself and start Discora again.")};
    return {FillIn(Tr("Files", "its lock file %1 cannot be made or locked"), {kLockFileName}),
            Tr("Files", "Delete or rename the lock file and start Discora again.")};
}

bool FolderWritable(int folderFd) {
    // Asking about "." relative to the descriptor tests the folder that is open, even if its path
    // has since been renamed.
    return ::faccessat(folderFd, ".", W_OK | X_OK, 0) == 0;
}

}  // namespace discora

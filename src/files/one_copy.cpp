/*
 * Keeps the game to one running copy per private folder with flock on a file inside it, and words
 * the messages for a folder or a second start that cannot be served. ClaimPrivateFolder has the
 * folder made and held, then TakeCopyLock opens the lock file, replacing an unusable one once, and
 * locks it. The lock lasts while the descriptor is open, so the caller has to keep the lockFile it
 * gets back.
 */
#include "files/one_copy.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

#include "core/player_text.h"
#include "files/folder_fault.h"
#include "files/state_folder.h"

namespace discora {

namespace {

UniqueFd OpenLockFile(const PrivateFolder& folder) {
    // O_NOFOLLOW makes the open fail on a link, and O_NONBLOCK keeps it from waiting for a writer
    // on a pipe.
    UniqueFd fd(::openat(folder.Fd(), kLockFileName,
                         O_RDONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600));
    struct stat st {};
    if (!fd.IsOpen() || ::fstat(fd.Get(), &st) != 0) return UniqueFd();
    // The mask 022 refuses write access for group or others: mode 0644 passes, while 0664 leaves
    // 020 and is refused.
    if (!S_ISREG(st.st_mode) || st.st_uid != ::geteuid() || (st.st_mode & 022) != 0)
        return UniqueFd();
    return fd;
}

}  // namespace

CopyLock TakeCopyLock(const PrivateFolder& folder, UniqueFd& held) {
    UniqueFd fd = OpenLockFile(folder);
    if (!fd.IsOpen()) {
        // Whatever stands under the name is not ours: a planted file, a link or a pipe.
        if (!folder.Remove(kLockFileName)) return CopyLock::Unavailable;
        fd = OpenLockFile(folder);
        if (!fd.IsOpen()) return CopyLock::Unavailable;
    }
    // LOCK_NB returns at once instead of waiting for the other copy to end; an interrupting signal
    // just repeats the attempt.
    while (::flock(fd.Get(), LOCK_EX | LOCK_NB) != 0) {
        if (errno == EINTR) continue;
        return errno == EWOULDBLOCK ? CopyLock::AnotherCopy : CopyLock::Unavailable;
    }
    held = std::move(fd);
    return CopyLock::Ours;
}

StartUpFolder ClaimPrivateFolder(const std::string& path) {
    StartUpFolder result;
    result.held = HeldPrivateFolder(MakeStateFolder(path));
    if (!result.held) return result;
    result.lock = TakeCopyLock(*result.held, result.lockFile);
    // A folder the player may not write in would lose the settings at Quit: refused now, so
    // that the one message about it comes at start-up.
    if (result.lock == CopyLock::Ours && FolderWritable(result.held->Fd())) result.tempDir = path;
    return result;
}

std::string PrivateFolderProblem(const std::string& path) {
    const FolderFault fault = DiagnosePrivateFolder(path);
    // An empty path gives nothing to name, so the fault moves up to %1 and the remedy to %2.
    if (path.empty())
        return FillIn(Tr("Files",
                         "Discora cannot use its private folder: %1. Your settings will not be "
                         "kept, and no safety copy of your game can be made while a game is "
                         "loaded. %2"),
                      {fault.what, fault.remedy});
    return FillIn(Tr("Files",
                     "Discora cannot use its private folder %1: %2. Your settings will not be "
                     "kept, and no safety copy of your game can be made while a game is loaded. "
                     "%3"),
                  {path, fault.what, fault.remedy});
}

std::string AlreadyRunningCannotLoad(const std::string& file) {
    return FillIn(Tr("Files",
                     "Discora is already running. It cannot open %1 now: finish what is open in "
                     "Discora, then choose Game > Load Game."),
                  {file});
}

}  // namespace discora

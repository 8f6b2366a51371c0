#pragma once

#include <string>

#include "core/player_text.h"
#include "files/private_folder.h"
#include "files/safe_file.h"

namespace discora {

// The name of the lock file in the private folder that keeps the game to one copy per user.
inline constexpr const char* kLockFileName = "discora.lock";

enum class CopyLock {
    Ours,         // this copy holds the lock for the rest of its run
    AnotherCopy,  // a running copy holds it
    Unavailable,  // no lock file could be made
};

// Takes the lock file in the folder. The system lets go of the lock when the copy that holds it
// ends, however it ends, so a lock left by a crashed copy is simply taken over. A lock file that
// is not the player's own (planted while the folder was open to others) is replaced. Taking the
// lock writes nothing. `held` keeps the lock while it is open.
CopyLock TakeCopyLock(const PrivateFolder& folder, UniqueFd& held);

// What start-up found of the private folder.
struct StartUpFolder {
    std::string tempDir;                  // the private folder, empty when it cannot be used
    const PrivateFolder* held = nullptr;  // the folder held open, even when another copy runs
    CopyLock lock = CopyLock::Unavailable;
    UniqueFd lockFile;
};

// Claims the private folder at `path` for this copy: makes it where it is missing
// (MakeStateFolder), checks and holds it, and takes the lock. Nothing in the folder is written or
// read beyond the lock file. A folder the player may not write in is held (another copy's lock
// still counts) but not used: tempDir stays empty.
StartUpFolder ClaimPrivateFolder(const std::string& path);

// The start-up message when the private folder at `path` cannot be used: what is wrong with it
// (DiagnosePrivateFolder) and what to do about it.
std::string PrivateFolderProblem(const std::string& path);

// The message of a second copy, marked for translation.
inline constexpr const char* kAlreadyRunning = DISCORA_TEXT("Files", "Discora is already running.");

// The running copy's message when a second start passed on a saved game while a box or a dialog
// of the game was open.
std::string AlreadyRunningCannotLoad(const std::string& file);

}  // namespace discora

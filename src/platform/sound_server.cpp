/*
 * Judges by the environment and the file system without connecting: a non-empty PULSE_SERVER is
 * enough, otherwise pulse/native must exist in the runtime folder.
 */
#include "platform/sound_server.h"

#include <cstdlib>
#include <filesystem>
#include <string>

namespace discora {

bool SoundServerRunning() {
    if (const char* server = std::getenv("PULSE_SERVER"); server && *server) return true;
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if (!runtime || !*runtime) return false;
    std::error_code error;
    // With the error argument a failed lookup counts as false instead of throwing.
    return std::filesystem::exists(std::string(runtime) + "/pulse/native", error);
}

}  // namespace discora

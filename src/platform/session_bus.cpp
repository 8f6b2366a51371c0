#include "platform/session_bus.h"

#include <sys/stat.h>

#include <cstdlib>
#include <string>

namespace discora {

namespace {

// The bus of the user's systemd session, which libdbus finds without being told.
bool UserBusRuns() {
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if (!runtime || runtime[0] != '/') return false;
    struct stat st {};
    return ::stat((std::string(runtime) + "/bus").c_str(), &st) == 0 && S_ISSOCK(st.st_mode);
}

}  // namespace

void UseNoSessionBusOfOurOwn() {
    const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS");
    if ((address && address[0] != '\0') || UserBusRuns()) return;
    // libdbus refuses an address of an unknown kind at once, without starting anything.
    ::setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", 1);
}

}  // namespace discora

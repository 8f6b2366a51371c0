#pragma once

namespace discora {

// Keeps the game from starting a D-Bus session bus of its own. Where the desktop gives it no
// session bus (no DBUS_SESSION_BUS_ADDRESS and no user bus in XDG_RUNTIME_DIR), the first use
// of the bus by Qt (the menu bar, accessibility) would make libdbus start one for the X display
// (dbus-launch and a dbus-daemon) that stays after the game has ended. The address is then set
// to one that no connection accepts, so the game runs without a bus. Call before QApplication.
void UseNoSessionBusOfOurOwn();

}  // namespace discora

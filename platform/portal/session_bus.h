#pragma once

#include <optional>
#include <string>

namespace tintora {

// The session bus's address as libdbus would find it, minus its last resort of starting a bus of
// its own (dbus-launch): DBUS_SESSION_BUS_ADDRESS when set, else the user bus socket
// $XDG_RUNTIME_DIR/bus when there is one. Nothing means no bus, and so no portal.
std::optional<std::string> SessionBusAddress();

// The same from given values of those two variables; null stands for unset.
std::optional<std::string> SessionBusAddress(const char* busAddress, const char* runtimeDir);

}  // namespace tintora

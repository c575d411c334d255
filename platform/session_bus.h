#pragma once

#include <optional>
#include <string>

namespace tintora {

// Without a session bus named in the environment, the D-Bus library autolaunches one: it writes
// under ~/.dbus and leaves a bus daemon running after the program ends. A desktop session always
// names its bus in DBUS_SESSION_BUS_ADDRESS or serves it at $XDG_RUNTIME_DIR/bus; without either
// there is nobody to talk to.

// The session bus's address as libdbus would find it, minus its last resort of starting a bus of
// its own: `busAddress` (DBUS_SESSION_BUS_ADDRESS) when set, else the user's own bus socket in
// `runtimeDir` (XDG_RUNTIME_DIR). Null stands for unset; nothing means no bus.
std::optional<std::string> SessionBusAddress(const char* busAddress, const char* runtimeDir);
// The same from this process's environment.
std::optional<std::string> SessionBusAddress();

// The session bus address to put into the environment before anything uses D-Bus, or nothing to
// leave the environment as it is: the user's bus socket, else an address that connects nowhere.
std::optional<std::string> SessionBusAddressOverride(const char* address, const char* runtimeDir);

// Applies the override to this process's environment. Call it before the application object
// exists, while no other thread reads the environment.
void PreventSessionBusAutolaunch();

}  // namespace tintora

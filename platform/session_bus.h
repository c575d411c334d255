#pragma once

#include <optional>
#include <string>

namespace tintora {

// Without a session bus named in the environment, the D-Bus library autolaunches one: it writes
// under ~/.dbus and leaves a bus daemon running after the program ends. A desktop session always
// names its bus in DBUS_SESSION_BUS_ADDRESS or serves it at $XDG_RUNTIME_DIR/bus; without either
// there is nobody to talk to.

// The session bus address to put into the environment before anything uses D-Bus, or nothing to
// leave the environment as it is. `address` and `runtimeDir` are the values of
// DBUS_SESSION_BUS_ADDRESS and XDG_RUNTIME_DIR (null when unset).
std::optional<std::string> SessionBusAddressOverride(const char* address, const char* runtimeDir);

// Applies the override to this process's environment. Call it before the application object
// exists, while no other thread reads the environment.
void PreventSessionBusAutolaunch();

}  // namespace tintora

/*
 * Finds the user's session bus and keeps the D-Bus library from launching one when none is named.
 * PreventSessionBusAutolaunch writes either the runtime directory's socket or kNoBus into the
 * environment. SessionBusAddress later reads that same variable and turns kNoBus back into no bus,
 * so both sides must use the same constant.
 */
#include "platform/session_bus.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

namespace tintora {

namespace {

// An address of no known kind: the library fails to connect at once and launches nothing.
constexpr const char* kNoBus = "disabled:";

bool IsOwnSocket(const std::string& path) {
  struct stat info {};
  // stat follows symbolic links, so type and owner are those of the target. A socket belonging to
  // another user is refused.
  return ::stat(path.c_str(), &info) == 0 && S_ISSOCK(info.st_mode) && info.st_uid == ::getuid();
}

// A path as a D-Bus address value: bytes outside a small safe set are written as %XX.
std::string EscapeAddressValue(const std::string& value) {
  std::string escaped;
  for (const unsigned char c : value) {
    const bool safe = (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
                      c == '-' || c == '_' || c == '/' || c == '.' || c == '\\' || c == '*';
    if (safe) {
      escaped += static_cast<char>(c);
    } else {
      char hex[4];
      std::snprintf(hex, sizeof hex, "%%%02x", c);
      escaped += hex;
    }
  }
  return escaped;
}

}  // namespace

std::optional<std::string> SessionBusAddress(const char* busAddress, const char* runtimeDir) {
  if (busAddress != nullptr && *busAddress != '\0') {
    // Left by PreventSessionBusAutolaunch when there was no socket; callers must see it as no bus,
    // not as an address to connect to.
    if (std::string(busAddress) == kNoBus) return std::nullopt;
    return std::string(busAddress);
  }
  if (runtimeDir == nullptr || *runtimeDir == '\0') return std::nullopt;
  const std::string socket = std::string(runtimeDir) + "/bus";
  if (!IsOwnSocket(socket)) return std::nullopt;
  return "unix:path=" + EscapeAddressValue(socket);
}

std::optional<std::string> SessionBusAddress() {
  return SessionBusAddress(std::getenv("DBUS_SESSION_BUS_ADDRESS"), std::getenv("XDG_RUNTIME_DIR"));
}

std::optional<std::string> SessionBusAddressOverride(const char* address, const char* runtimeDir) {
  if (address != nullptr && *address != '\0') return std::nullopt;
  // Null skips the variable, already known to be unset or empty, so only the runtime directory is
  // consulted.
  return SessionBusAddress(nullptr, runtimeDir).value_or(kNoBus);
}

void PreventSessionBusAutolaunch() {
  const auto address = SessionBusAddressOverride(std::getenv("DBUS_SESSION_BUS_ADDRESS"),
                                                 std::getenv("XDG_RUNTIME_DIR"));
  // The 1 allows overwriting: a variable that is set but empty counts as unset here, and would
  // otherwise keep its empty value.
  if (address) ::setenv("DBUS_SESSION_BUS_ADDRESS", address->c_str(), 1);
}

}  // namespace tintora

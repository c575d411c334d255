/*
 * Works out the address of the user's session bus from two environment values and writes it in
 * D-Bus address syntax. An address given outright wins and is passed on unchanged; only a path
 * built from the runtime directory is escaped.
 */
#include "platform/portal/session_bus.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string_view>

namespace tintora {
namespace {

// A value in a D-Bus address keeps these bytes as they are and writes every other one as %XX.
bool NeedsNoEscape(unsigned char c) {
  return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
         std::string_view("-_/.\\*").find(static_cast<char>(c)) != std::string_view::npos;
}

std::string EscapeAddressValue(std::string_view value) {
  std::string escaped;
  for (const unsigned char c : value) {
    if (NeedsNoEscape(c)) {
      escaped += static_cast<char>(c);
    } else {
      // Exactly a percent sign, two hex digits and the terminating null: a space becomes %20.
      char hex[4];
      std::snprintf(hex, sizeof hex, "%%%02x", c);
      escaped += hex;
    }
  }
  return escaped;
}

}  // namespace

std::optional<std::string> SessionBusAddress() {
  return SessionBusAddress(std::getenv("DBUS_SESSION_BUS_ADDRESS"), std::getenv("XDG_RUNTIME_DIR"));
}

std::optional<std::string> SessionBusAddress(const char* busAddress, const char* runtimeDir) {
  if (busAddress != nullptr && *busAddress != '\0') return std::string(busAddress);
  if (runtimeDir == nullptr || *runtimeDir == '\0') return std::nullopt;
  const std::filesystem::path socket = std::filesystem::path(runtimeDir) / "bus";
  std::error_code error;
  // The error_code overload doesn't throw: a missing or unreachable path simply counts as no bus.
  if (!std::filesystem::is_socket(socket, error)) return std::nullopt;
  return "unix:path=" + EscapeAddressValue(socket.string());
}

}  // namespace tintora

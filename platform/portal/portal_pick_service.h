#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/base/pick_service.h"

namespace tintora {

// How long each of the program's own calls to the portal may take. The user's choosing of a pixel
// in the portal's picker has no limit.
inline constexpr std::chrono::milliseconds kPortalCallDeadline{5000};

// The portal's name for the window with this native id on Qt's platform: "x11:" and the id in
// hexadecimal on xcb; empty elsewhere, since Qt 6.4 offers no handle of a window on Wayland.
std::string PortalParentWindow(std::string_view qtPlatform, std::uintptr_t window);

// Picks through the desktop portal's Screenshot.PickColor on the bus at busAddress, for windows of
// Qt's platform qtPlatform; without an address, or where the bus has no portal that offers
// PickColor, every request answers kUnavailable for want of a portal (Reason::kNoPortal). Needs a
// running QCoreApplication, and must be released before it.
std::unique_ptr<PickService> OpenPortalPickService(
    const std::optional<std::string>& busAddress, std::string_view qtPlatform = {},
    std::chrono::milliseconds callDeadline = kPortalCallDeadline);

}  // namespace tintora

#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "model/translatable.h"
#include "platform/pick_service.h"

namespace tintora {

// What a press on Picker tells the user where no portal on the bus can pick.
inline constexpr char kNoPortalMessage[] = TINTORA_TRANSLATE_NOOP(
    "PickService",
    "Picking a colour from the screen on Wayland needs the desktop portal (xdg-desktop-portal) "
    "with a backend that can pick colours, and none is running");

// What it tells the user where the portal let one of the program's own calls go unanswered.
inline constexpr char kPortalSilentMessage[] = TINTORA_TRANSLATE_NOOP(
    "PickService",
    "Picking a colour from the screen on Wayland needs the desktop portal (xdg-desktop-portal), "
    "and it did not answer");

// How long each of the program's own calls to the portal may take. The user's choosing of a pixel
// in the portal's picker has no limit.
inline constexpr std::chrono::milliseconds kPortalCallDeadline{5000};

// The portal's name for the window with this native id on Qt's platform: "x11:" and the id in
// hexadecimal on xcb; empty elsewhere, since Qt 6.4 offers no handle of a window on Wayland.
std::string PortalParentWindow(std::string_view qtPlatform, std::uintptr_t window);

// Picks through the desktop portal's Screenshot.PickColor on the bus at busAddress, for windows of
// Qt's platform qtPlatform; without an address, or where the bus has no portal that offers
// PickColor, every request answers Unavailable with kNoPortalMessage. Needs a running
// QCoreApplication, and must be released before it.
std::unique_ptr<PickService> OpenPortalPickService(
    const std::optional<std::string>& busAddress, std::string_view qtPlatform = {},
    std::chrono::milliseconds callDeadline = kPortalCallDeadline);

}  // namespace tintora

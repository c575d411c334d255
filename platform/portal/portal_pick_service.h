#pragma once

#include <memory>
#include <optional>
#include <string>

#include "model/translatable.h"
#include "platform/pick_service.h"

namespace tintora {

// What a press on Picker tells the user where no portal on the bus can pick.
inline constexpr char kNoPortalMessage[] = TINTORA_TRANSLATE_NOOP(
    "PickService",
    "Picking a colour from the screen on Wayland needs the desktop portal (xdg-desktop-portal) "
    "with a backend that can pick colours, and none is running");

// Picks through the desktop portal's Screenshot.PickColor on the bus at busAddress; without an
// address, or where the bus has no portal that offers PickColor, every request answers
// Unavailable with kNoPortalMessage. Needs a running QCoreApplication, and must be released
// before it.
std::unique_ptr<PickService> OpenPortalPickService(const std::optional<std::string>& busAddress);

}  // namespace tintora

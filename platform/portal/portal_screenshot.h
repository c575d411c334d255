#pragma once

#include <chrono>
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/base/screenshot_service.h"
#include "platform/portal/portal_pick_service.h"

namespace tintora {

// How long the portal may take to answer a request for a screenshot once it has taken the call. No
// one chooses anything, but a desktop may first ask the user once whether applications may take
// screenshots (GNOME does), so this is far longer than a call's deadline.
inline constexpr std::chrono::milliseconds kPortalScreenshotDeadline{30000};

// The largest image taken: more on either side is refused before it is decoded, as is more than
// kMostScreenshotBytes at four bytes a pixel, so that a hostile file cannot exhaust memory. Four
// 8K monitors side by side (30720x4320, 531 MB) fit.
inline constexpr int kMostScreenshotSide = 32768;
inline constexpr std::size_t kMostScreenshotBytes = std::size_t{1} << 30;

// How long the service waits, and what it looks at.
struct PortalScreenshotSettings {
  std::chrono::milliseconds callDeadline = kPortalCallDeadline;
  std::chrono::milliseconds answerDeadline = kPortalScreenshotDeadline;
  // The user's pictures folder, whose absence turns a response 1 into kNoPicturesFolder; empty:
  // the one that Qt's standard paths name (the XDG pictures folder, ~/Pictures by default).
  std::string picturesFolder;
};

// Takes screenshots through the desktop portal on the bus at busAddress, for windows of Qt's
// platform qtPlatform; without an address, or where the bus has no portal that offers Screenshot,
// every request answers kNotTaken for want of a portal (Reason::kNoPortal). Needs a running
// QCoreApplication, and must be released before it.
//
// The image is one screenshot of the whole desktop from the portal's Screenshot.Screenshot, not
// interactive. The portal writes it to a file: the service reads that once and removes it if it is
// a regular file of the user's own, so that no picture of the user's screen stays behind; anything
// else it names (a link, a folder, another user's file) is neither read nor removed
// (kForeignFile). A response 1 while the user's pictures folder does not exist is
// kNoPicturesFolder: KDE's portal answers so when it has nowhere to save (on another desktop it
// may be a refusal all the same). Cancelling, or giving up on a portal past its deadline, closes
// the request; a file that its answer names all the same, within the answer's deadline, is
// removed unread.
std::unique_ptr<ScreenshotService> OpenPortalScreenshot(
    const std::optional<std::string>& busAddress, std::string_view qtPlatform = {},
    const PortalScreenshotSettings& settings = {});

}  // namespace tintora

#pragma once

#include <memory>
#include <string_view>

#include "platform/base/platform.h"

namespace tintora {

enum class ScreenKind {
  kX11,         // an X11 session with Qt on xcb: read the root window through XCB
  kPortal,      // a Wayland session, whatever Qt runs on: ask the desktop portal
  kUnreadable,  // anything else (offscreen): every read fails
};

// Which way a session reads the screen, from Qt's platform name and the session's
// WAYLAND_DISPLAY and XDG_SESSION_TYPE. Under Xwayland a read of the root window gives black or
// stale pixels for every native Wayland window, so a Wayland session never reads through X.
ScreenKind ChooseScreenKind(std::string_view qtPlatform, std::string_view waylandDisplay,
                            std::string_view sessionType);

// The platform of the running QGuiApplication and the session, chosen once: the screen as
// ChooseScreenKind says, and X11's clipboard reader and close request watch wherever Qt runs on
// X11 (under Xwayland too). On Wayland a pick goes over a still image of the desktop where the
// portal can give one, unless desktopPicker: then always through the desktop's own picker.
// Release it before the application object.
std::unique_ptr<Platform> OpenPlatform(bool desktopPicker = false);

// A screen where nothing can be read (offscreen): every pick then yields white.
ScreenAccess OpenUnreadableScreen();

}  // namespace tintora

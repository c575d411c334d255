#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "platform/base/grab_watch.h"
#include "platform/base/pick_service.h"
#include "platform/base/screen_dc.h"

namespace tintora {

// How this session lets a pick reach the screen; exactly one of dc and service is set.
struct ScreenAccess {
  // Implicit, so that an opener of a ScreenDC serves as an opener of a ScreenAccess.
  ScreenAccess(std::unique_ptr<ScreenDC> reader, std::unique_ptr<GrabWatch> watch = nullptr)
      : dc(std::move(reader)), grabWatch(std::move(watch)) {}
  ScreenAccess(std::unique_ptr<PickService> picker) : service(std::move(picker)) {}

  // Drag-and-read: the window holds the pointer and reads the pixel under it on every move.
  std::unique_ptr<ScreenDC> dc;
  // Where the window system can end that hold behind Qt's back (X11), the watch that tells.
  std::unique_ptr<GrabWatch> grabWatch;
  // Ask-and-wait: each press asks the desktop for one pick.
  std::unique_ptr<PickService> service;
};

using ScreenOpener = std::function<ScreenAccess()>;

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

// Chooses once, from the running QGuiApplication and the environment, and opens that way.
// Like OpenDisplayDC, it must be released before the application.
ScreenAccess OpenScreen();

}  // namespace tintora

#pragma once

#include <functional>
#include <memory>

#include "platform/base/close_request_watch.h"
#include "platform/base/grab_watch.h"
#include "platform/base/pick_service.h"
#include "platform/base/screen_dc.h"
#include "platform/base/screenshot_service.h"
#include "platform/base/selection_reader.h"

namespace tintora {

// How this session lets a pick reach the screen: a reader of the screen (dc), or the desktop's
// help (service, and where it can give one, a still image to pick over).
struct ScreenAccess {
  // Implicit, so that an opener of a ScreenDC serves as an opener of a ScreenAccess.
  ScreenAccess(std::unique_ptr<ScreenDC> reader, std::unique_ptr<GrabWatch> watch = nullptr)
      : dc(std::move(reader)), grabWatch(std::move(watch)) {}
  ScreenAccess(std::unique_ptr<PickService> picker) : service(std::move(picker)) {}
  ScreenAccess(std::unique_ptr<ScreenshotService> images, std::unique_ptr<PickService> picker)
      : service(std::move(picker)), screenshots(std::move(images)) {}

  // Drag-and-read: the window holds the pointer and reads the pixel under it on every move.
  std::unique_ptr<ScreenDC> dc;
  // Where the window system can end that hold behind Qt's back (X11), the watch that tells.
  std::unique_ptr<GrabWatch> grabWatch;
  // Ask-and-wait: each press asks the desktop for one pick.
  std::unique_ptr<PickService> service;
  // Take-and-pick: each press asks the desktop for one still image of itself, and picks over it;
  // service then picks where no image can be had.
  std::unique_ptr<ScreenshotService> screenshots;
};

using ScreenOpener = std::function<ScreenAccess()>;

// What the program gets of the window system and the desktop it runs on, chosen once at start:
// the screen that picks reach, the reader of other programs' clipboard and the watch on the
// window system's close requests. It must be released before the application object, and
// outlives what it hands out.
class Platform {
 public:
  virtual ~Platform() = default;

  // The screen for a window's picks.
  virtual ScreenAccess openScreen() = 0;
  // The clipboard's and the primary selection's text that another program holds, asked of it
  // with a deadline; null where Qt's own clipboard serves.
  virtual SelectionReader* selectionReader() = 0;
  // While it lives, reports each request of the window system to close one of the program's
  // windows; null where the window system has none that Qt could drop.
  virtual std::unique_ptr<CloseRequestWatch> watchCloseRequests(
      CloseRequestWatch::Requested requested) = 0;
};

}  // namespace tintora

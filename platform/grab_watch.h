#pragma once

#include <cstdint>
#include <functional>
#include <memory>

namespace tintora {

// The window system ends a pointer grab on its own when the grab window is unmapped (a desktop
// switch, a minimise) or when it breaks the grab itself, and Qt is not told. While this object
// lives, `ended` is called with the native window whose grab the window system reports gone;
// the window may also just have been unmapped. Off X11 it never calls.
class GrabWatch {
 public:
  using Ended = std::function<void(std::uintptr_t nativeWindow)>;
  virtual ~GrabWatch() = default;
};

std::unique_ptr<GrabWatch> WatchGrabEnds(GrabWatch::Ended ended);

}  // namespace tintora

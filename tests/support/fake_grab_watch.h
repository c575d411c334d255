#pragma once

#include <cstdint>

#include "platform/base/grab_watch.h"

namespace tintora::test {

// A window system that ends grabs on its own when the test says so, as X11 does when it unmaps
// the grab window or breaks the grab.
class FakeGrabWatch final : public GrabWatch {
 public:
  void endGrab(std::uintptr_t nativeWindow) const { reportEnded(nativeWindow); }
};

}  // namespace tintora::test

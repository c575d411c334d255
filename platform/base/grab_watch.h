#pragma once

#include <cstdint>
#include <functional>

namespace tintora {

// The window system ends a pointer grab on its own when the grab window is unmapped (a desktop
// switch, a minimise) or when it breaks the grab itself, and Qt is not told. A watch reports
// each such end to the handler set, with the native window whose grab the window system reports
// gone; the window may also just have been unmapped. Only where the window system can do this
// (X11) is there a watch at all.
class GrabWatch {
 public:
  using Ended = std::function<void(std::uintptr_t nativeWindow)>;

  virtual ~GrabWatch() = default;

  // Until a handler is set, ends go unreported.
  void setEndedHandler(Ended ended) { m_ended = std::move(ended); }

 protected:
  void reportEnded(std::uintptr_t nativeWindow) const {
    if (m_ended) m_ended(nativeWindow);
  }

 private:
  Ended m_ended;
};

}  // namespace tintora

#pragma once

#include <cstdint>
#include <functional>
#include <memory>

namespace tintora {

// While it lives, reports each request of the window system to close one of the program's
// windows, with that window's native id: Qt drops such a request unseen for a window that a modal
// one blocks, and the modal window can then give way to it. Only X11 (WM_DELETE_WINDOW) has one.
class CloseRequestWatch {
 public:
  using Requested = std::function<void(std::uintptr_t nativeWindow)>;
  virtual ~CloseRequestWatch() = default;
};

}  // namespace tintora

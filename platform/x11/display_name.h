#pragma once

#include <string>

// Declared as Xlib declares it, so that users of this header need no X headers.
struct _XDisplay;

namespace tintora {

// The name that an Xlib display was opened with, as a connection of its own can use it.
std::string DisplayName(_XDisplay* display);

}  // namespace tintora

/*
 * Gives the string that an Xlib display carries as its name, or an empty string when the display
 * or that string is null.
 */
#include "platform/x11/display_name.h"

#include <X11/Xlib.h>

namespace tintora {

std::string DisplayName(_XDisplay* display) {
  const char* name = display != nullptr ? XDisplayString(display) : nullptr;
  return name != nullptr ? name : std::string();
}

}  // namespace tintora

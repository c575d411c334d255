#include "platform/x11/display_name.h"

#include "platform/display_check.h"

#include <X11/Xlib.h>
#include <xcb/xcb.h>

namespace tintora {

std::string DisplayName(_XDisplay* display) {
  const char* name = display != nullptr ? XDisplayString(display) : nullptr;
  return name != nullptr ? name : std::string();
}

bool XServerAnswers(const std::string& name) {
  xcb_connection_t* connection = xcb_connect(name.c_str(), nullptr);
  const bool answers = xcb_connection_has_error(connection) == 0;
  xcb_disconnect(connection);
  return answers;
}

}  // namespace tintora

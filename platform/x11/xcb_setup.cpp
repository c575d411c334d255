/*
 * Opens X connections and looks things up in the setup a server sends: which screen a display name
 * means, the screen of that number, and the visual of its root.
 */
#include "platform/x11/xcb_setup.h"

#include <cstdlib>

namespace tintora {

OwnConnection ConnectToDisplay(const char* displayName) {
  int screenNumber = 0;
  xcb_connection_t* connection = xcb_connect(displayName, &screenNumber);
  // xcb_connect reports a failure through the connection's error state, not by null, and even a
  // failed connection has to be released with xcb_disconnect.
  if (xcb_connection_has_error(connection) != 0) {
    xcb_disconnect(connection);
    return {};
  }
  return {connection, screenNumber};
}

int ScreenNumberOfName(const char* displayName) {
  char* host = nullptr;
  int display = 0;
  int screen = 0;
  const bool parsed = xcb_parse_display(displayName, &host, &display, &screen) != 0;
  std::free(host);
  return parsed ? screen : 0;
}

const xcb_screen_t* ScreenNumber(const xcb_setup_t* setup, int number) {
  int index = 0;
  for (auto it = xcb_setup_roots_iterator(setup); it.rem > 0; xcb_screen_next(&it), ++index) {
    // The result points into the setup, which belongs to the connection, so it must not be used
    // after xcb_disconnect.
    if (index == number) return it.data;
  }
  return nullptr;
}

const xcb_visualtype_t* RootVisual(const xcb_screen_t* screen) {
  for (auto depth = xcb_screen_allowed_depths_iterator(screen); depth.rem > 0;
       xcb_depth_next(&depth)) {
    for (auto visual = xcb_depth_visuals_iterator(depth.data); visual.rem > 0;
         xcb_visualtype_next(&visual)) {
      if (visual.data->visual_id == screen->root_visual) return visual.data;
    }
  }
  return nullptr;
}

}  // namespace tintora

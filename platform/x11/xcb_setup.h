#pragma once

#include <xcb/xcb.h>

namespace tintora {

// A connection of its own to the display of that name ($DISPLAY when null), and the number of the
// screen the name asks for; the connection is null where the server cannot be reached.
struct OwnConnection {
  xcb_connection_t* connection = nullptr;
  int screenNumber = 0;
};
OwnConnection ConnectToDisplay(const char* displayName);

// The number of the screen that a display name asks for ($DISPLAY when null), the one that Qt
// uses on that display; 0 where the name gives none.
int ScreenNumberOfName(const char* displayName);

// The screen of that number in a server's setup; null when the server has no such screen.
const xcb_screen_t* ScreenNumber(const xcb_setup_t* setup, int number);

// The visual of a screen's root window; null when the screen does not list it.
const xcb_visualtype_t* RootVisual(const xcb_screen_t* screen);

}  // namespace tintora

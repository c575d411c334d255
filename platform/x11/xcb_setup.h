#pragma once

#include <xcb/xcb.h>

namespace tintora {

// The screen of that number in a server's setup; null when the server has no such screen.
const xcb_screen_t* ScreenNumber(const xcb_setup_t* setup, int number);

// The visual of a screen's root window; null when the screen does not list it.
const xcb_visualtype_t* RootVisual(const xcb_screen_t* screen);

}  // namespace tintora

#pragma once

// The yardsticks that the screen-read benchmarks hold the program's reads against, registered
// in every benchmark program that links baselines.cpp: the two requests a pick needs with
// nothing around them, on a connection of their own and on Qt's, and Qt's own route to a pixel.

#include <xcb/xcb.h>

namespace tintora::bench {

// Qt's connection to the X server; null unless Qt runs on the xcb platform.
xcb_connection_t* QtConnection();

xcb_window_t RootOf(xcb_connection_t* connection, int screenNumber);

// Puts the pointer off the benchmarks' windows, so that the pixel under it never changes with
// what they paint, and waits until the server has done it.
void WarpPointerAside(xcb_connection_t* connection, xcb_window_t root);

}  // namespace tintora::bench

#pragma once

// The yardsticks that the screen-read benchmarks hold the program's reads against, registered
// in every benchmark program that links baselines.cpp: the two requests a pick needs with
// nothing around them, on a connection of their own and on Qt's, and Qt's own route to a pixel.

#include <xcb/xcb.h>

#include <cstdint>
#include <optional>

namespace tintora::bench {

// Qt's connection to the X server; null unless Qt runs on the xcb platform.
xcb_connection_t* QtConnection();

xcb_window_t RootOf(xcb_connection_t* connection, int screenNumber);

// The bare client that a pick on pointer moves is held against: a connection of its own that grabs
// the pointer on the root window and, for every motion it reports, reads the pointer and the pixel
// there, two round trips, and shows nothing.
class BareMotionPicker {
 public:
  BareMotionPicker();
  ~BareMotionPicker();
  BareMotionPicker(const BareMotionPicker&) = delete;
  BareMotionPicker& operator=(const BareMotionPicker&) = delete;

  // Whether it holds the pointer.
  bool ready() const { return m_grabbed; }
  // Waits, without spinning, for the next motion (and folds any already queued into it), then
  // reads. The pixel as the server gives it, or nothing when the connection broke.
  std::optional<std::uint32_t> pickNextMove();

 private:
  xcb_connection_t* m_connection;
  xcb_window_t m_root = 0;
  bool m_grabbed = false;
};

// Puts the pointer off the benchmarks' windows, so that the pixel under it never changes with
// what they paint, and waits until the server has done it.
void WarpPointerAside(xcb_connection_t* connection, xcb_window_t root);

}  // namespace tintora::bench

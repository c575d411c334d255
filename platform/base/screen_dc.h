#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "model/color_management/pixel_pick.h"
#include "model/placement.h"

namespace tintora {

struct ScreenPoint {
  int x = 0;
  int y = 0;
  friend bool operator==(const ScreenPoint&, const ScreenPoint&) = default;
};

struct ScreenSize {
  int width = 0;
  int height = 0;
  friend bool operator==(const ScreenSize&, const ScreenSize&) = default;
};

// A rectangle of device pixels: its top-left corner and its size.
struct ScreenRect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  friend bool operator==(const ScreenRect&, const ScreenRect&) = default;

  bool empty() const { return width <= 0 || height <= 0; }
  bool contains(ScreenPoint point) const {
    return Contains({x, y, width, height}, {point.x, point.y});
  }
};

// The square of device pixels around a centre, as one read of the screen found it: row by row
// from the top left, each a colour word, or kReadFailed where no monitor shows the pixel or it
// could not be read.
struct ScreenArea {
  ScreenPoint center;
  int radius = 0;
  std::vector<ColorWord> pixels;
  friend bool operator==(const ScreenArea&, const ScreenArea&) = default;

  int side() const { return 2 * radius + 1; }
  ScreenRect rect() const { return {center.x - radius, center.y - radius, side(), side()}; }
  // column and row count from the area's top left.
  ColorWord at(int column, int row) const {
    return pixels[static_cast<std::size_t>(row * side() + column)];
  }
  // What a pick of the centre reads: the same as a read of that one pixel.
  ColorWord centerColor() const { return at(radius, radius); }
};

// A view of the whole display, in device pixels of the root window, so that one coordinate space
// covers every monitor whatever the scale factor. It reads the screen and moves nothing but the
// pointer.
class ScreenDC {
 public:
  // What a pixel read gives when the pixel cannot be read.
  static constexpr std::uint32_t kReadFailed = kUnreadPixel;

  virtual ~ScreenDC() = default;

  // The pointer's position on the display; nothing when it cannot be read.
  virtual std::optional<ScreenPoint> GetCursorPos() = 0;

  // Whether this program holds the pointer (a pick's grab), so that the window system reports
  // every move of it to the program's windows: GetCursorPos may then answer from the latest
  // report instead of asking the display. A reader that sees no reports keeps asking, as this
  // default does.
  virtual void setPointerHeld(bool /*held*/) {}

  // The colour word 0x00BBGGRR of the pixel at (x, y), or kReadFailed.
  virtual ColorWord GetPixel(int x, int y) = 0;

  // The whole display's size, the root window's, as it is now; nothing when it cannot be read.
  virtual std::optional<ScreenSize> displaySize() = 0;

  // Moves the pointer to `to` as the user's own move would, so that whoever holds the pointer
  // hears of it. Nothing happens where the display cannot be reached.
  virtual void warpPointer(ScreenPoint to) = 0;

  // Returns once the display has carried out what this program's own windows asked of it so far
  // (a move, a hide), so that a read after it sees them done. Nothing happens where the display
  // cannot be reached.
  virtual void waitForWindows() = 0;

  // The pixels within radius (clamped to 0..kMaxAreaRadius) of center, in one read of the screen;
  // its centre is what GetPixel(center) gives.
  virtual ScreenArea readArea(ScreenPoint center, int radius) = 0;

  static constexpr int kMaxAreaRadius = 64;

  // The colour profile of the monitor that shows point, as published now; for a point that no
  // monitor shows, none. A display that publishes no profiles has none anywhere, as this
  // default says; defined here, so that the interface stays without a source of its own.
  virtual MonitorProfile profileAt(ScreenPoint /*point*/) { return {}; }
};

using ScreenDCOpener = std::function<std::unique_ptr<ScreenDC>()>;

// A screen where nothing can be read (offscreen, a display that refused the reader): every read
// fails, and a pick then yields white.
std::unique_ptr<ScreenDC> OpenUnreadableScreenDC();

}  // namespace tintora

#pragma once

#include <optional>

namespace tintora {

// A rectangle in screen pixels: its top-left corner and its size.
struct Rect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;

  bool operator==(const Rect&) const = default;
};

// The rectangle from its first to its last pixel, both included, as Qt keeps one; nothing when it
// is empty or when its size or its end past the last pixel does not fit an int. A screen at a
// scale factor of 0 or not a number reports such geometry, which nothing can be placed on.
std::optional<Rect> RectBetween(int left, int top, int right, int bottom);

// rect moved as little as possible to lie inside area; unmoved when it lies there already. Along
// an axis where rect is the larger, its start goes to area's start, which keeps a window's title
// bar on the screen.
Rect ShiftInside(const Rect& rect, const Rect& area);

struct Point {
  int x = 0;
  int y = 0;

  bool operator==(const Point&) const = default;
};

// Whether rect holds the pixel at p; counted in 64 bits, where an int's end would overflow.
bool Contains(const Rect& rect, Point p);

// The top-left corner that centres a dialog across the monitor and puts it a third of the free
// height from the top. A dialog larger than the monitor overhangs it on both sides.
Point DialogPosition(const Rect& monitor, int dialogWidth, int dialogHeight);

}  // namespace tintora

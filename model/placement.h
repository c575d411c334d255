#pragma once

namespace tintora {

// A rectangle in screen pixels: its top-left corner and its size.
struct Rect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;

  bool operator==(const Rect&) const = default;
};

// rect moved as little as possible to lie inside area; unmoved when it lies there already. Along
// an axis where rect is the larger, its start goes to area's start, which keeps a window's title
// bar on the screen.
Rect ShiftInside(const Rect& rect, const Rect& area);

struct Point {
  int x = 0;
  int y = 0;

  bool operator==(const Point&) const = default;
};

// The top-left corner that centres a dialog across the monitor and puts it a third of the free
// height from the top. A dialog larger than the monitor overhangs it on both sides.
Point DialogPosition(const Rect& monitor, int dialogWidth, int dialogHeight);

}  // namespace tintora

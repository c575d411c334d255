#pragma once

// Where a dialog opens on a monitor.

namespace tintora {

struct ScreenRect {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
};

struct ScreenPosition {
  int x = 0;
  int y = 0;
  friend bool operator==(const ScreenPosition&, const ScreenPosition&) = default;
};

// The top-left corner that centres the dialog across the monitor and puts it a third of the free
// height from the top. A dialog larger than the monitor overhangs it on both sides.
ScreenPosition DialogPosition(const ScreenRect& monitor, int dialogWidth, int dialogHeight);

}  // namespace tintora

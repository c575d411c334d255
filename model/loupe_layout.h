#pragma once

#include <chrono>
#include <optional>
#include <vector>

#include "model/placement.h"

namespace tintora {

// What the loupe magnifies and how far it keeps from it, in device pixels.
struct LoupeGeometry {
  int radius = 0;  // the magnified area reaches this far from the pointer on each side
  int gap = 0;     // the loupe's nearest edge keeps this far beyond the area
  int width = 0;   // the loupe's size
  int height = 0;
};

// Where the loupe's top-left corner goes for a pointer on a monitor: below and to the right of the
// magnified area, beyond the gap; on the other side along an axis where the monitor has no room
// on the first. Where only one axis has room on either side, the loupe keeps clear of the area
// along that one and stays within the monitor along the other. Where neither has, nothing: no
// place keeps the loupe off the area. The loupe never covers a pixel of the area.
std::optional<Point> LoupePosition(Point pointer, const LoupeGeometry& geometry,
                                   const Rect& monitor);

// Whether the loupe may stay where it stands rather than go to position, where LoupePosition puts
// it now: it stands within slack of there along both axes, with at least clearance pixels between
// it and the area on some side. A loupe that stays costs no move of its window, and does not jitter
// along with a pointer that trembles by a pixel.
bool LoupeMayStay(const Rect& standing, Point position, const Rect& area, int slack, int clearance);

// Where the loupe stands and where it stood lately. The screen shows the loupe where it stands,
// and where it stood it still shows the loupe's last picture until the windows beneath have
// painted themselves again, which each program does in its own time: only once kSettle has passed
// does a pixel there show the screen's own colour for sure.
class LoupeFootprint {
 public:
  using Clock = std::chrono::steady_clock;
  static constexpr std::chrono::milliseconds kSettle{100};

  // The loupe stands at rect from now on; where it stood before starts to settle.
  void standAt(const Rect& rect, Clock::time_point now);
  // The loupe is gone from the screen; where it stood starts to settle.
  void leave(Clock::time_point now);

  std::optional<Rect> standing() const { return m_standing; }

  // Every rectangle where a pixel may show the loupe rather than the screen at now: where it
  // stands, and where it stood less than kSettle before.
  std::vector<Rect> unsettled(Clock::time_point now);

 private:
  struct Left {
    Rect rect;
    Clock::time_point at;
  };

  std::optional<Rect> m_standing;
  std::vector<Left> m_left;
};

}  // namespace tintora

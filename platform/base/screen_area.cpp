/*
 * Tracks which pixels of a square screen area hold a real reading, using kReadFailed for the rest.
 * An area starts out wholly unread, and the marking functions put that value back over pixels
 * already filled in, so they belong after the reading. Both address the pixels row by row from the
 * area's top-left corner, and neither restores a value, so their relative order does not matter.
 */
#include "platform/base/screen_area.h"

#include <algorithm>
#include <cstdint>

namespace tintora {

ScreenArea UnreadArea(ScreenPoint center, int radius) {
  ScreenArea area;
  area.center = {std::clamp(center.x, -kFarthestAreaCenter, kFarthestAreaCenter),
                 std::clamp(center.y, -kFarthestAreaCenter, kFarthestAreaCenter)};
  area.radius = std::clamp(radius, 0, ScreenDC::kMaxAreaRadius);
  area.pixels.assign(static_cast<std::size_t>(area.side() * area.side()), ScreenDC::kReadFailed);
  return area;
}

ScreenRect Intersection(const ScreenRect& a, const ScreenRect& b) {
  if (a.empty() || b.empty()) return {};
  // In 64 bits: a rectangle may reach to the end of int.
  const std::int64_t left = std::max<std::int64_t>(a.x, b.x);
  const std::int64_t top = std::max<std::int64_t>(a.y, b.y);
  // Ends are exclusive: spans 0..10 and 6..16 share 6..10, width 4, while 0..10 and 10..20 only
  // touch and give nothing.
  const std::int64_t right = std::min(std::int64_t{a.x} + a.width, std::int64_t{b.x} + b.width);
  const std::int64_t bottom = std::min(std::int64_t{a.y} + a.height, std::int64_t{b.y} + b.height);
  if (right <= left || bottom <= top) return {};
  // Narrowing is lossless, since each start is one of the inputs' own and no length exceeds the
  // shorter input's.
  return {static_cast<int>(left), static_cast<int>(top), static_cast<int>(right - left),
          static_cast<int>(bottom - top)};
}

bool Intersects(const ScreenRect& a, const ScreenRect& b) { return !Intersection(a, b).empty(); }

void MarkUnread(ScreenArea& area, const ScreenRect& rect) {
  // Clipping to the area first keeps each index below inside the pixel buffer; without overlap the
  // loops do not run.
  const ScreenRect common = Intersection(area.rect(), rect);
  const ScreenRect whole = area.rect();
  for (int y = common.y; y < common.y + common.height; ++y) {
    for (int x = common.x; x < common.x + common.width; ++x) {
      area.pixels[static_cast<std::size_t>((y - whole.y) * area.side() + (x - whole.x))] =
          ScreenDC::kReadFailed;
    }
  }
}

void MarkOffMonitors(ScreenArea& area, std::span<const ScreenRect> monitors) {
  if (monitors.empty()) return;
  const ScreenRect whole = area.rect();
  for (int row = 0; row < whole.height; ++row) {
    for (int column = 0; column < whole.width; ++column) {
      const ScreenPoint pixel{whole.x + column, whole.y + row};
      const bool shown = std::any_of(monitors.begin(), monitors.end(),
                                     [pixel](const ScreenRect& m) { return m.contains(pixel); });
      if (!shown)
        area.pixels[static_cast<std::size_t>(row * whole.width + column)] = ScreenDC::kReadFailed;
    }
  }
}

}  // namespace tintora

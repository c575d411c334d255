#include "model/placement.h"

#include <algorithm>

namespace tintora {

namespace {

int ShiftInside(int start, int length, int areaStart, int areaLength) {
  return std::max(std::min(start, areaStart + areaLength - length), areaStart);
}

}  // namespace

Rect ShiftInside(const Rect& rect, const Rect& area) {
  return {ShiftInside(rect.x, rect.width, area.x, area.width),
          ShiftInside(rect.y, rect.height, area.y, area.height), rect.width, rect.height};
}

}  // namespace tintora

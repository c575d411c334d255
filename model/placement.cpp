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

Point DialogPosition(const Rect& monitor, int dialogWidth, int dialogHeight) {
  // Integer division truncates toward zero, also for the negative room of an oversized dialog.
  return {monitor.x + (monitor.width - dialogWidth) / 2,
          monitor.y + (monitor.height - dialogHeight) / 3};
}

}  // namespace tintora

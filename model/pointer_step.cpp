#include "model/pointer_step.h"

#include <algorithm>
#include <cstdint>

namespace tintora {

namespace {

// Wide enough that neither the step nor the area's far end can overflow.
int StepAlong(int from, int delta, int areaStart, int areaLength) {
  const std::int64_t last = std::int64_t{areaStart} + areaLength - 1;
  return static_cast<int>(std::clamp(std::int64_t{from} + delta, std::int64_t{areaStart}, last));
}

}  // namespace

Point StepWithin(const Point& from, int dx, int dy, const Rect& area) {
  if (area.width <= 0 || area.height <= 0) return from;
  return {StepAlong(from.x, dx, area.x, area.width), StepAlong(from.y, dy, area.y, area.height)};
}

}  // namespace tintora

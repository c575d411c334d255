#include "model/placement.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace tintora {

namespace {

int ShiftInside(int start, int length, int areaStart, int areaLength) {
  return std::max(std::min(start, areaStart + areaLength - length), areaStart);
}

// The length from first to last, both included, where it is positive and fits an int together with
// the end one past last.
std::optional<int> Length(int first, int last) {
  constexpr std::int64_t kMax = std::numeric_limits<int>::max();
  const std::int64_t length = std::int64_t{last} - first + 1;
  if (length <= 0 || length > kMax || std::int64_t{last} + 1 > kMax) return std::nullopt;
  return static_cast<int>(length);
}

}  // namespace

std::optional<Rect> RectBetween(int left, int top, int right, int bottom) {
  const std::optional<int> width = Length(left, right);
  const std::optional<int> height = Length(top, bottom);
  if (!width || !height) return std::nullopt;
  return Rect{left, top, *width, *height};
}

Rect ShiftInside(const Rect& rect, const Rect& area) {
  return {ShiftInside(rect.x, rect.width, area.x, area.width),
          ShiftInside(rect.y, rect.height, area.y, area.height), rect.width, rect.height};
}

Point DialogPosition(const Rect& monitor, int dialogWidth, int dialogHeight) {
  // Integer division truncates toward zero, also for the negative room of an oversized dialog.
  return {monitor.x + (monitor.width - dialogWidth) / 2,
          monitor.y + (monitor.height - dialogHeight) / 3};
}

bool Contains(const Rect& rect, Point p) {
  return p.x >= rect.x && p.y >= rect.y && std::int64_t{p.x} < std::int64_t{rect.x} + rect.width &&
         std::int64_t{p.y} < std::int64_t{rect.y} + rect.height;
}

}  // namespace tintora

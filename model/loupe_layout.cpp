/*
 * Works out where the loupe goes and which pixels may still show it. LoupePosition tries each axis
 * on its own and needs only one of them to clear the area. LoupeFootprint is fed by standAt and
 * leave, which move rectangles from m_standing to m_left, and unsettled reads both.
 */
#include "model/loupe_layout.h"

#include <algorithm>
#include <cstdlib>

namespace tintora {
namespace {

// The loupe's start along one axis: after the area when that fits, else before it; nothing when
// neither fits between monitorStart and monitorStart + monitorLength.
std::optional<int> ClearStart(int pointer, int radius, int gap, int length, int monitorStart,
                              int monitorLength) {
  // The area ends at pointer + radius, so the 1 steps past its last pixel: pointer 100, radius 5
  // and gap 10 give 116, leaving 106 to 115 free.
  const int after = pointer + radius + 1 + gap;
  if (after + length <= monitorStart + monitorLength) return after;
  const int before = pointer - radius - gap - length;
  if (before >= monitorStart) return before;
  return std::nullopt;
}

// Along an axis where the loupe need not keep clear: as after the area, moved into the monitor.
int StartWithin(int pointer, int radius, int gap, int length, int monitorStart, int monitorLength) {
  const int after = pointer + radius + 1 + gap;
  // The outer max wins, so a loupe longer than the monitor starts at the monitor's edge.
  return std::max(std::min(after, monitorStart + monitorLength - length), monitorStart);
}

}  // namespace

std::optional<Point> LoupePosition(Point pointer, const LoupeGeometry& g, const Rect& monitor) {
  const auto x = ClearStart(pointer.x, g.radius, g.gap, g.width, monitor.x, monitor.width);
  const auto y = ClearStart(pointer.y, g.radius, g.gap, g.height, monitor.y, monitor.height);
  if (x && y) return Point{*x, *y};
  if (x)
    return Point{*x, StartWithin(pointer.y, g.radius, g.gap, g.height, monitor.y, monitor.height)};
  if (y)
    return Point{StartWithin(pointer.x, g.radius, g.gap, g.width, monitor.x, monitor.width), *y};
  return std::nullopt;
}

bool LoupeMayStay(const Rect& standing, Point position, const Rect& area, int slack,
                  int clearance) {
  const bool near =
      std::abs(standing.x - position.x) <= slack && std::abs(standing.y - position.y) <= slack;
  // One such side is enough: rectangles apart along one axis cannot overlap.
  const bool clear = standing.x - (area.x + area.width) >= clearance ||
                     area.x - (standing.x + standing.width) >= clearance ||
                     standing.y - (area.y + area.height) >= clearance ||
                     area.y - (standing.y + standing.height) >= clearance;
  return near && clear;
}

void LoupeFootprint::standAt(const Rect& rect, Clock::time_point now) {
  // Without this, a loupe that stays put would also be listed as left.
  if (m_standing == rect) return;
  leave(now);
  m_standing = rect;
}

void LoupeFootprint::leave(Clock::time_point now) {
  if (m_standing) m_left.push_back({*m_standing, now});
  m_standing.reset();
}

std::vector<Rect> LoupeFootprint::unsettled(Clock::time_point now) {
  // Only here does m_left shrink; an entry exactly kSettle old is already dropped.
  std::erase_if(m_left, [now](const Left& left) { return now - left.at >= kSettle; });
  std::vector<Rect> rects;
  if (m_standing) rects.push_back(*m_standing);
  for (const Left& left : m_left) rects.push_back(left.rect);
  return rects;
}

}  // namespace tintora

#include "model/loupe_layout.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace tintora {

std::ostream& operator<<(std::ostream& out, const Point& p) {
  return out << '(' << p.x << ", " << p.y << ')';
}

std::ostream& operator<<(std::ostream& out, const Rect& rect) {
  return out << rect.x << ',' << rect.y << ' ' << rect.width << 'x' << rect.height;
}

namespace {

// 15 by 15 pixels magnified into a loupe of 122 by 142, 16 pixels beyond the area.
constexpr LoupeGeometry kLoupe{7, 16, 122, 142};
constexpr Rect kMonitor{0, 0, 1280, 1024};
// The loupe's offset from the pointer on the far side of the area: 7 + 1 + 16.
constexpr int kAfter = 24;

bool Overlap(const Rect& a, const Rect& b) {
  return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

Rect AreaAround(Point pointer, const LoupeGeometry& g) {
  return {pointer.x - g.radius, pointer.y - g.radius, 2 * g.radius + 1, 2 * g.radius + 1};
}

Rect LoupeAt(Point corner, const LoupeGeometry& g) {
  return {corner.x, corner.y, g.width, g.height};
}

struct PositionCase {
  const char* name;
  Point pointer;
  Rect monitor;
  LoupeGeometry geometry;
  std::optional<Point> position;
};

void PrintTo(const PositionCase& c, std::ostream* os) { *os << c.name; }

class LoupePositionTest : public ::testing::TestWithParam<PositionCase> {};

TEST_P(LoupePositionTest, StandsBesideTheAreaAndFlipsAtTheMonitorsEdges) {
  const PositionCase& c = GetParam();
  const auto position = LoupePosition(c.pointer, c.geometry, c.monitor);
  EXPECT_EQ(position, c.position);
  if (position) {
    EXPECT_FALSE(Overlap(LoupeAt(*position, c.geometry), AreaAround(c.pointer, c.geometry)));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LoupePositionTest,
    ::testing::Values(
        PositionCase{"BelowRight", {500, 400}, kMonitor, kLoupe, Point{500 + kAfter, 400 + kAfter}},
        // The last pointer positions whose loupe still fits below and to the right.
        PositionCase{"JustFitsRight",
                     {1280 - 122 - kAfter, 400},
                     kMonitor,
                     kLoupe,
                     Point{1280 - 122, 400 + kAfter}},
        PositionCase{"FlipsLeftAtTheRightEdge",
                     {1280 - 122 - kAfter + 1, 400},
                     kMonitor,
                     kLoupe,
                     Point{1280 - 122 - kAfter + 1 - 7 - 16 - 122, 400 + kAfter}},
        PositionCase{"FlipsUpAtTheBottomEdge",
                     {500, 1023},
                     kMonitor,
                     kLoupe,
                     Point{500 + kAfter, 1023 - 7 - 16 - 142}},
        PositionCase{"FlipsBothInTheBottomRightCorner",
                     {1279, 1023},
                     kMonitor,
                     kLoupe,
                     Point{1279 - 23 - 122, 1023 - 23 - 142}},
        PositionCase{"TopLeftCorner", {0, 0}, kMonitor, kLoupe, Point{kAfter, kAfter}},
        // Off the left edge of a monitor at x = 1280 (the pointer in the gap beside it).
        PositionCase{"SecondMonitor",
                     {1300, 100},
                     {1280, 0, 1024, 768},
                     kLoupe,
                     Point{1300 + kAfter, 100 + kAfter}},
        PositionCase{"SecondMonitorsLeftEdgeHasNoRoomOnTheLeft",
                     {2300, 100},
                     {1280, 0, 1024, 768},
                     kLoupe,
                     Point{2300 - 23 - 122, 100 + kAfter}},
        // Too short for the loupe above or below the area: clear of it sideways, in the monitor.
        PositionCase{"ShortMonitor", {100, 50}, {0, 0, 800, 150}, kLoupe, Point{100 + kAfter, 8}},
        PositionCase{"NarrowMonitor", {50, 100}, {0, 0, 150, 800}, kLoupe, Point{28, 100 + kAfter}},
        PositionCase{"NoRoomAnywhere", {75, 75}, {0, 0, 150, 150}, kLoupe, std::nullopt},
        // Twice the density: all in device pixels, twice the size and the gap.
        PositionCase{"TwiceTheDensity",
                     {2000, 1500},
                     {0, 0, 2560, 2048},
                     {7, 32, 244, 284},
                     Point{2000 + 7 + 1 + 32, 1500 + 7 + 1 + 32}},
        PositionCase{"TwiceTheDensityFlipped",
                     {2559, 2047},
                     {0, 0, 2560, 2048},
                     {7, 32, 244, 284},
                     Point{2559 - 7 - 32 - 244, 2047 - 7 - 32 - 284}}),
    [](const auto& info) { return std::string(info.param.name); });

// Every pointer position of a small monitor, the edges and the gaps around it included: the
// loupe never covers a pixel of the area, and wherever it stands it stands on the monitor.
TEST(LoupePositionTest, NeverCoversTheAreaAnywhere) {
  const LoupeGeometry small{2, 3, 20, 12};
  const Rect monitor{10, 20, 60, 40};
  int placed = 0;
  for (int y = monitor.y - 5; y < monitor.y + monitor.height + 5; ++y) {
    for (int x = monitor.x - 5; x < monitor.x + monitor.width + 5; ++x) {
      const auto position = LoupePosition({x, y}, small, monitor);
      if (!position) continue;
      ++placed;
      const Rect loupe = LoupeAt(*position, small);
      EXPECT_FALSE(Overlap(loupe, AreaAround({x, y}, small))) << x << "," << y;
      EXPECT_GE(loupe.x, monitor.x) << x << "," << y;
      EXPECT_GE(loupe.y, monitor.y) << x << "," << y;
      EXPECT_LE(loupe.x + loupe.width, monitor.x + monitor.width) << x << "," << y;
      EXPECT_LE(loupe.y + loupe.height, monitor.y + monitor.height) << x << "," << y;
    }
  }
  EXPECT_GT(placed, 0);
}

TEST(LoupeMayStayTest, StaysNearItsPlaceAndClearOfTheArea) {
  // A loupe 20 by 10 at 100,100; the area 5 by 5.
  const Rect standing{100, 100, 20, 10};
  struct Case {
    const char* what;
    Point position;
    Rect area;
    bool stays;
  };
  const std::vector<Case> cases = {
      {"where it is", {100, 100}, {80, 80, 5, 5}, true},
      {"within the slack", {104, 96}, {80, 80, 5, 5}, true},
      {"at the slack", {96, 104}, {80, 80, 5, 5}, true},
      {"beyond the slack across", {105, 100}, {80, 80, 5, 5}, false},
      {"beyond the slack down", {100, 95}, {80, 80, 5, 5}, false},
      // The area's last column 97, then 98 and 99 free: two pixels between.
      {"two pixels between on the left", {100, 100}, {93, 103, 5, 5}, true},
      {"one pixel between on the left", {100, 100}, {94, 103, 5, 5}, false},
      {"touching on the left", {100, 100}, {95, 103, 5, 5}, false},
      {"over it", {100, 100}, {110, 103, 5, 5}, false},
      {"two pixels between below", {100, 100}, {110, 112, 5, 5}, true},
      {"one pixel between below", {100, 100}, {110, 111, 5, 5}, false},
      {"two pixels between above", {100, 100}, {110, 93, 5, 5}, true},
      {"one pixel between above", {100, 100}, {110, 94, 5, 5}, false},
      {"two pixels between on the right", {100, 100}, {122, 103, 5, 5}, true},
      {"one pixel between on the right", {100, 100}, {121, 103, 5, 5}, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(LoupeMayStay(standing, c.position, c.area, 4, 2), c.stays) << c.what;
  }
}

using Clock = LoupeFootprint::Clock;
using std::chrono::milliseconds;

TEST(LoupeFootprintTest, WhereItStoodStaysUnsettledForTheSettlingTime) {
  const Clock::time_point start{};
  const Rect first{100, 100, 20, 20};
  const Rect second{130, 100, 20, 20};
  LoupeFootprint footprint;
  EXPECT_TRUE(footprint.unsettled(start).empty());

  footprint.standAt(first, start);
  EXPECT_EQ(footprint.standing(), first);
  EXPECT_EQ(footprint.unsettled(start + milliseconds(500)), std::vector<Rect>{first});

  const Clock::time_point moved = start + milliseconds(1000);
  footprint.standAt(second, moved);
  EXPECT_EQ(footprint.unsettled(moved), (std::vector<Rect>{second, first}));
  EXPECT_EQ(footprint.unsettled(moved + LoupeFootprint::kSettle - milliseconds(1)),
            (std::vector<Rect>{second, first}));
  EXPECT_EQ(footprint.unsettled(moved + LoupeFootprint::kSettle), std::vector<Rect>{second});

  // Standing where it stands already starts nothing settling.
  footprint.standAt(second, moved + milliseconds(300));
  EXPECT_EQ(footprint.unsettled(moved + milliseconds(300)), std::vector<Rect>{second});

  const Clock::time_point gone = moved + milliseconds(400);
  footprint.leave(gone);
  EXPECT_EQ(footprint.standing(), std::nullopt);
  EXPECT_EQ(footprint.unsettled(gone + milliseconds(99)), std::vector<Rect>{second});
  EXPECT_TRUE(footprint.unsettled(gone + milliseconds(100)).empty());
  footprint.leave(gone + milliseconds(200));  // gone already: nothing more to settle
  EXPECT_TRUE(footprint.unsettled(gone + milliseconds(200)).empty());
}

TEST(LoupeFootprintTest, EveryPlaceOfAQuickRunStaysUntilItsOwnTimeIsUp) {
  LoupeFootprint footprint;
  const Clock::time_point start{};
  for (int i = 0; i < 5; ++i) footprint.standAt({i * 10, 0, 5, 5}, start + milliseconds(i * 30));
  // Each left when the next came, at 30, 60, 90 and 120 ms: the first has settled at 130.
  EXPECT_EQ(footprint.unsettled(start + milliseconds(129)).size(), 5u);
  EXPECT_EQ(footprint.unsettled(start + milliseconds(130)),
            (std::vector<Rect>{{40, 0, 5, 5}, {10, 0, 5, 5}, {20, 0, 5, 5}, {30, 0, 5, 5}}));
}

}  // namespace
}  // namespace tintora

// The geometry of an area read: its square, what it shares with the root, and the pixels that no
// monitor shows, for layouts that would take several X servers to set up.

#include "platform/base/screen_area.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

namespace tintora {
namespace {

// Drives the area and rectangle functions with literal tables, so no display is opened. UnreadArea
// gives an area whose centre reads as failed; the marking tests paint it black through ReadArea,
// pass it to MarkOffMonitors or MarkUnread, and compare the drawing that Picture makes of it.
// Black is a real colour and differs from the failure value, so a '.' in such a drawing was put
// there by the marking under test. Some cases sit at the limits of int, where edges computed in
// int would overflow.
constexpr std::uint32_t kFailed = ScreenDC::kReadFailed;

// The area as rows of '#' (read) and '.' (not read), top row first.
std::vector<std::string> Picture(const ScreenArea& area) {
  std::vector<std::string> rows;
  for (int row = 0; row < area.side(); ++row) {
    std::string line;
    for (int column = 0; column < area.side(); ++column) {
      line += area.at(column, row) == kFailed ? '.' : '#';
    }
    rows.push_back(line);
  }
  return rows;
}

ScreenArea ReadArea(ScreenPoint center, int radius) {
  ScreenArea area = UnreadArea(center, radius);
  for (auto& pixel : area.pixels) pixel = 0x000000;
  return area;
}

TEST(ScreenAreaTest, AnAreaIsTheSquareAroundItsCentreWithTheCentreInTheMiddle) {
  struct Case {
    ScreenPoint center;
    int radius;
    ScreenPoint keptCenter;
    int keptRadius;
    ScreenRect rect;
  };
  // The square starts at centre minus radius and has a side of 2 * radius + 1: 100 - 7 = 93, 50 -
  // 7 = 43, side 15. A radius above kMaxAreaRadius is cut to it, which gives the side of 129. The
  // last centre is pulled in to kFarthestAreaCenter on both axes, since INT_MAX + 2 and INT_MIN -
  // 2 do not fit in an int.
  const std::vector<Case> cases = {
      {{100, 50}, 7, {100, 50}, 7, {93, 43, 15, 15}},
      {{0, 0}, 0, {0, 0}, 0, {0, 0, 1, 1}},
      {{-3, 2}, 1, {-3, 2}, 1, {-4, 1, 3, 3}},
      {{5, 5}, -4, {5, 5}, 0, {5, 5, 1, 1}},  // a negative radius reads the centre alone
      {{5, 5},
       ScreenDC::kMaxAreaRadius + 1,
       {5, 5},
       ScreenDC::kMaxAreaRadius,
       {5 - 64, 5 - 64, 129, 129}},
      {{INT_MAX, INT_MIN},
       2,
       {kFarthestAreaCenter, -kFarthestAreaCenter},
       2,
       {kFarthestAreaCenter - 2, -kFarthestAreaCenter - 2, 5, 5}},
  };
  for (const Case& c : cases) {
    const ScreenArea area = UnreadArea(c.center, c.radius);
    SCOPED_TRACE(std::to_string(c.center.x) + "," + std::to_string(c.center.y) + " r" +
                 std::to_string(c.radius));
    EXPECT_EQ(area.center, c.keptCenter);
    EXPECT_EQ(area.radius, c.keptRadius);
    EXPECT_EQ(area.rect(), c.rect);
    EXPECT_EQ(area.pixels.size(), static_cast<std::size_t>(c.rect.width * c.rect.height));
    EXPECT_EQ(area.centerColor(), kFailed);
  }
  ScreenArea area = UnreadArea({10, 10}, 1);
  // Nine different values pin the row-major order, index = row * side + column: the centre is 1 *
  // 3 + 1 = 4 and holds 5, while at(0, 2) is index 6 and holds 7. Swapped arguments would show.
  area.pixels = {1, 2, 3, 4, 5, 6, 7, 8, 9};
  EXPECT_EQ(area.centerColor(), 5u);
  EXPECT_EQ(area.at(2, 0), 3u);
  EXPECT_EQ(area.at(0, 2), 7u);
}

TEST(ScreenAreaTest, IntersectionIsWhatBothCover) {
  struct Case {
    ScreenRect a, b, common;
  };
  // An empty result must equal a default ScreenRect, not merely have no width at some position. In
  // the last case the far edge of a is INT_MAX + 1, beyond int, yet column INT_MAX - 1 is shared.
  const std::vector<Case> cases = {
      {{0, 0, 10, 10}, {5, 5, 10, 10}, {5, 5, 5, 5}},
      {{0, 0, 10, 10}, {2, 3, 4, 5}, {2, 3, 4, 5}},    // one inside the other
      {{0, 0, 10, 10}, {10, 0, 5, 5}, {}},             // touching edges share no pixel
      {{0, 0, 10, 10}, {-5, -5, 6, 6}, {0, 0, 1, 1}},  // the corner pixel alone
      {{0, 0, 10, 10}, {3, 3, 0, 4}, {}},              // an empty rectangle covers nothing
      {{INT_MAX - 1, 0, 2, 2}, {0, 0, INT_MAX, 1}, {INT_MAX - 1, 0, 1, 1}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Intersection(c.a, c.b), c.common);
    EXPECT_EQ(Intersection(c.b, c.a), c.common);
    EXPECT_EQ(Intersects(c.a, c.b), !c.common.empty());
  }
}

TEST(ScreenAreaTest, ContainsCountsTheTopLeftInAndTheFarEdgesOut) {
  // Covers columns 10 to 12 and rows 20 to 21.
  const ScreenRect rect{10, 20, 3, 2};
  EXPECT_TRUE(rect.contains({10, 20}));
  EXPECT_TRUE(rect.contains({12, 21}));
  EXPECT_FALSE(rect.contains({13, 21}));
  EXPECT_FALSE(rect.contains({12, 22}));
  EXPECT_FALSE(rect.contains({9, 20}));
  // The distance from this left edge to INT_MAX is itself too large for an int.
  EXPECT_FALSE(ScreenRect({-kFarthestAreaCenter, 0, 1, 1}).contains({INT_MAX, 0}));
}

struct MonitorCase {
  const char* name;
  ScreenPoint center;
  std::vector<ScreenRect> monitors;
  std::vector<std::string> picture;
};

// GoogleTest finds this overload by argument-dependent lookup and prints the name; without it, a
// failure would show the parameter as raw bytes.
void PrintTo(const MonitorCase& c, std::ostream* os) { *os << c.name; }

class MarkOffMonitorsTest : public ::testing::TestWithParam<MonitorCase> {};

TEST_P(MarkOffMonitorsTest, MarksEveryPixelThatNoMonitorShows) {
  ScreenArea area = ReadArea(GetParam().center, 2);
  MarkOffMonitors(area, GetParam().monitors);
  EXPECT_EQ(Picture(area), GetParam().picture);
}

// Two monitors side by side, the right one shorter: 0..99 x 0..99 and 100..199 x 0..59.
const std::vector<ScreenRect> kSideBySide = {{0, 0, 100, 100}, {100, 0, 100, 60}};

// Radius 2 makes each drawing 5 by 5. Around {100, 60} the columns are 98 to 102 and the rows 58
// to 62: rows 58 and 59 lie on both monitors, while from row 60 on only columns 98 and 99 do,
// hence "##...". An empty monitor list means the layout is unknown, so nothing is marked, even at
// a negative centre.
INSTANTIATE_TEST_SUITE_P(
    Layouts, MarkOffMonitorsTest,
    ::testing::Values(
        MonitorCase{"InsideOneMonitor",
                    {50, 50},
                    kSideBySide,
                    {"#####", "#####", "#####", "#####", "#####"}},
        MonitorCase{"TopLeftCornerOfTheRoot",
                    {0, 0},
                    kSideBySide,
                    {".....", ".....", "..###", "..###", "..###"}},
        MonitorCase{"BottomRightCornerOfTheFirst",
                    {99, 99},
                    {{0, 0, 100, 100}},
                    {"###..", "###..", "###..", ".....", "....."}},
        MonitorCase{"AcrossTheBorderOfTwoMonitors",
                    {100, 30},
                    kSideBySide,
                    {"#####", "#####", "#####", "#####", "#####"}},
        MonitorCase{"BesideTheGapBelowTheShorterMonitor",
                    {100, 60},
                    kSideBySide,
                    {"#####", "#####", "##...", "##...", "##..."}},
        MonitorCase{
            "InTheGap", {150, 80}, kSideBySide, {".....", ".....", ".....", ".....", "....."}},
        MonitorCase{
            "NoLayoutToTell", {-10, -10}, {}, {"#####", "#####", "#####", "#####", "#####"}}),
    [](const auto& info) { return info.param.name; });

TEST(ScreenAreaTest, MarkUnreadMarksTheSharedPixelsOnly) {
  ScreenArea area = ReadArea({10, 10}, 2);
  // The area spans 8 to 12 on both axes. The rectangle shares columns 11 and 12 and rows 8 and 9
  // with it, and its parts outside must not touch other pixels.
  MarkUnread(area, {11, 7, 100, 3});
  EXPECT_EQ(Picture(area), (std::vector<std::string>{"###..", "###..", "#####", "#####", "#####"}));
  MarkUnread(area, {0, 0, 8, 100});  // entirely beside the area
  EXPECT_EQ(area.centerColor(), 0x000000u);
  MarkUnread(area, {10, 10, 1, 1});
  EXPECT_EQ(area.centerColor(), kFailed);
}

}  // namespace
}  // namespace tintora

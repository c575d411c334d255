/*
 * Each suite here feeds a table of literal cases to one placement function: a rectangle built from
 * its edges, a rectangle moved into an area, and a dialog's position on a monitor. A test body
 * takes its row from GetParam, makes a single call and compares the whole result with the row's
 * expected value, so a new case needs only a new row. The stream operators and the PrintTo
 * overloads serve the failure messages alone. Nothing is shared between cases, and they may run in
 * any order.
 */
#include "model/placement.h"

#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <ostream>

namespace tintora {

// It stands outside the unnamed namespace because argument-dependent lookup does not look inside
// one; googletest would then print a mismatch as raw bytes instead of text such as 5,-7 1x1.
std::ostream& operator<<(std::ostream& out, const Rect& rect) {
  return out << rect.x << ',' << rect.y << ' ' << rect.width << 'x' << rect.height;
}

std::ostream& operator<<(std::ostream& out, const Point& p) {
  return out << '(' << p.x << ", " << p.y << ')';
}

namespace {

// The limits let the rows sit exactly on either side of overflow without writing the numbers out.
constexpr int kIntMin = std::numeric_limits<int>::min();
constexpr int kIntMax = std::numeric_limits<int>::max();

// Edges are inclusive: right and bottom name the last column and row, so 0 to 1279 is 1280 wide.
// An empty expected means that no rectangle can be given.
struct EdgesCase {
  const char* what;
  int left;
  int top;
  int right;
  int bottom;
  std::optional<Rect> expected;
};

// Names the case in the test listing and in failures, where googletest would otherwise dump the
// struct's bytes.
void PrintTo(const EdgesCase& c, std::ostream* out) { *out << c.what; }

class RectBetweenTest : public ::testing::TestWithParam<EdgesCase> {};

// A side is last - first + 1, and must be at least 1 and fit an int. From kIntMin to -2 that is
// exactly kIntMax and passes; from kIntMin to -1, or from 0 to kIntMax, it is one more and gives
// nothing. The position just past the end must fit too: 1 to kIntMax has a size that fits, but 1 +
// kIntMax does not.
TEST_P(RectBetweenTest, SizesOnlyWhatAnIntHolds) {
  const EdgesCase& c = GetParam();
  EXPECT_EQ(RectBetween(c.left, c.top, c.right, c.bottom), c.expected) << c.what;
}

// The degenerate ones are what Qt reports for a screen of 1280x1024 at the scale factors named.
INSTANTIATE_TEST_SUITE_P(
    Cases, RectBetweenTest,
    ::testing::Values(
        EdgesCase{"a screen", 0, 0, 1279, 1023, Rect{0, 0, 1280, 1024}},
        EdgesCase{"one pixel", 5, -7, 5, -7, Rect{5, -7, 1, 1}},
        EdgesCase{"left of the origin", -1920, 200, -1, 1279, Rect{-1920, 200, 1920, 1080}},
        EdgesCase{"as wide as an int holds", kIntMin, 0, -2, 0, Rect{kIntMin, 0, kIntMax, 1}},
        EdgesCase{"ending at the last int", 1, 1, kIntMax - 1, kIntMax - 1,
                  Rect{1, 1, kIntMax - 1, kIntMax - 1}},
        EdgesCase{"empty, as at factor inf or 1e300", 0, 0, -1, -1, std::nullopt},
        EdgesCase{"no height", 0, 0, 10, -1, std::nullopt},
        EdgesCase{"reversed, as at factor -1", 0, 0, -1281, -1025, std::nullopt},
        EdgesCase{"factor 0 or nan: geometry", 0, 0, kIntMax, kIntMax, std::nullopt},
        EdgesCase{"factor 0 or nan: available area", kIntMin, kIntMin, -1, -1, std::nullopt},
        EdgesCase{"one past the end beyond an int", 1, 1, kIntMax, kIntMax, std::nullopt}));

// The size in expected equals the one in rect in each row, as the shift may move a rectangle but
// not shrink it.
struct ShiftCase {
  const char* what;
  Rect rect;
  Rect area;
  Rect expected;
};

void PrintTo(const ShiftCase& c, std::ostream* out) { *out << c.what; }

class ShiftInsideTest : public ::testing::TestWithParam<ShiftCase> {};

// The far edges are pulled in first and the near ones win: 451 + 363 = 814 passes 640, so x
// becomes 640 - 363 = 277. For a width of 700 the same step gives -60, which is raised to the
// area's left edge, 0.
TEST_P(ShiftInsideTest, MovesOnlyAsFarAsTheAreaRequires) {
  EXPECT_EQ(ShiftInside(GetParam().rect, GetParam().area), GetParam().expected) << GetParam().what;
}

// A screen of 1280x1024 at twice the density: 640x512 logical pixels.
constexpr Rect kScaledScreen{0, 0, 640, 512};
// A monitor right of another, with a panel of 30 pixels along its top.
constexpr Rect kSecondMonitor{1280, 30, 1024, 738};

// The last row checks that the area's own origin counts: its right end is 1280 + 1024 = 2304, so x
// is 2304 - 363 = 1941, and y is 30 + 738 - 186 = 582.
INSTANTIATE_TEST_SUITE_P(
    Cases, ShiftInsideTest,
    ::testing::Values(
        ShiftCase{"inside", {451, 480, 363, 186}, {0, 0, 1280, 1024}, {451, 480, 363, 186}},
        ShiftCase{"touching every edge", {0, 0, 640, 512}, kScaledScreen, {0, 0, 640, 512}},
        ShiftCase{
            "past the right and bottom", {451, 480, 363, 186}, kScaledScreen, {277, 326, 363, 186}},
        ShiftCase{"past the right only", {451, 10, 363, 186}, kScaledScreen, {277, 10, 363, 186}},
        ShiftCase{"past the bottom by one", {0, 327, 363, 186}, kScaledScreen, {0, 326, 363, 186}},
        ShiftCase{"past the left and top", {-20, -5, 363, 186}, kScaledScreen, {0, 0, 363, 186}},
        ShiftCase{"wider and taller than the area",
                  {451, 480, 700, 600},
                  kScaledScreen,
                  {0, 0, 700, 600}},
        ShiftCase{
            "area away from the origin", {1200, 0, 363, 186}, kSecondMonitor, {1280, 30, 363, 186}},
        ShiftCase{"past the far corner of such an area",
                  {2200, 700, 363, 186},
                  kSecondMonitor,
                  {1941, 582, 363, 186}}));

// Width and height are the dialog's; expected is its top left corner in the same coordinates as
// the monitor, not relative to it.
struct PlacementCase {
  Rect monitor;
  int width;
  int height;
  Point expected;
};

// These rows carry no label, so one is made from the numbers, as in 448x326 on 1280x1024+0+0.
void PrintTo(const PlacementCase& c, std::ostream* out) {
  *out << c.width << 'x' << c.height << " on " << c.monitor.width << 'x' << c.monitor.height << '+'
       << c.monitor.x << '+' << c.monitor.y;
}

class DialogPositionTest : public ::testing::TestWithParam<PlacementCase> {};

// The offsets are half the free width and a third of the free height, added to the monitor's
// corner.
TEST_P(DialogPositionTest, CentresAcrossAndAThirdDown) {
  const PlacementCase& c = GetParam();
  EXPECT_EQ(DialogPosition(c.monitor, c.width, c.height), c.expected);
}

// Division comes before the corner is added, which matters when the room is negative: (480 - 800)
// / 3 truncates to -106, where rounding down would give -107.
INSTANTIATE_TEST_SUITE_P(
    Monitors, DialogPositionTest,
    ::testing::Values(
        // (1280 - 448) / 2 = 416, (1024 - 326) / 3 = 232.67 -> 232.
        PlacementCase{{0, 0, 1280, 1024}, 448, 326, {416, 232}},
        // The second monitor to the right: the same offsets from its own corner.
        PlacementCase{{1280, 0, 1280, 1024}, 448, 326, {1696, 232}},
        PlacementCase{{-1920, 200, 1920, 1080}, 448, 326, {-1184, 451}},
        // Odd free space truncates: 833 / 2 = 416, 697 / 3 = 232.
        PlacementCase{{0, 0, 1280, 1024}, 447, 327, {416, 232}},
        PlacementCase{{0, 0, 1280, 1024}, 1280, 1024, {0, 0}},
        // Larger than the monitor: negative room truncates toward zero, -5 / 2 = -2, -7 / 3 = -2.
        PlacementCase{{0, 0, 1280, 1024}, 1285, 1031, {-2, -2}},
        PlacementCase{{1280, 0, 640, 480}, 1000, 800, {1100, -106}}));

}  // namespace
}  // namespace tintora

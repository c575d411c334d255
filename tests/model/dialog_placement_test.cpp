/*
 * Checks where a dialog is placed on a monitor: half of the free width from the left and a third
 * of the free height from the top, added to the monitor's own corner.
 */
#include "model/dialog_placement.h"

#include <gtest/gtest.h>

#include <ostream>

namespace tintora {

// This stands outside the unnamed namespace so that argument-dependent lookup finds it when
// GoogleTest prints a position.
std::ostream& operator<<(std::ostream& out, const ScreenPosition& p) {
  return out << '(' << p.x << ", " << p.y << ')';
}

namespace {

struct PlacementCase {
  ScreenRect monitor;
  int width;
  int height;
  ScreenPosition expected;
};

void PrintTo(const PlacementCase& c, std::ostream* out) {
  *out << c.width << 'x' << c.height << " on " << c.monitor.width << 'x' << c.monitor.height << '+'
       << c.monitor.left << '+' << c.monitor.top;
}

class DialogPositionTest : public ::testing::TestWithParam<PlacementCase> {};

TEST_P(DialogPositionTest, CentresAcrossAndAThirdDown) {
  const PlacementCase& c = GetParam();
  EXPECT_EQ(DialogPosition(c.monitor, c.width, c.height), c.expected);
}

// The third case has a corner off the origin: -1920 + (1920 - 448) / 2 = -1184 and 200 + (1080 -
// 326) / 3 = 451. In the last one the dialog is too large, and 1280 - 360 / 2 = 1100 puts it left
// of its monitor.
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

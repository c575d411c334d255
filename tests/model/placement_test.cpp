#include "model/placement.h"

#include <gtest/gtest.h>

#include <ostream>

namespace tintora {

std::ostream& operator<<(std::ostream& out, const Rect& rect) {
  return out << rect.x << ',' << rect.y << ' ' << rect.width << 'x' << rect.height;
}

namespace {

struct ShiftCase {
  const char* what;
  Rect rect;
  Rect area;
  Rect expected;
};

class ShiftInsideTest : public ::testing::TestWithParam<ShiftCase> {};

TEST_P(ShiftInsideTest, MovesOnlyAsFarAsTheAreaRequires) {
  EXPECT_EQ(ShiftInside(GetParam().rect, GetParam().area), GetParam().expected) << GetParam().what;
}

// A screen of 1280x1024 at twice the density: 640x512 logical pixels.
constexpr Rect kScaledScreen{0, 0, 640, 512};
// A monitor right of another, with a panel of 30 pixels along its top.
constexpr Rect kSecondMonitor{1280, 30, 1024, 738};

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

}  // namespace
}  // namespace tintora

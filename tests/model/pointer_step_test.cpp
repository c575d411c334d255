/*
 * A table of cases checks how a point moves by a step and is held within an area. Each row goes
 * through StepWithin once, and the resulting point is compared with the expected one. The rows run
 * from plain steps through steps cut short at an edge to starting points outside the area, areas
 * without pixels and positions at the limits of int.
 */
#include "model/pointer_step.h"

#include <gtest/gtest.h>

#include <limits>
#include <ostream>

namespace tintora {

// Kept out of the unnamed namespace so that googletest finds it by argument-dependent lookup and
// prints both points of a mismatch.
std::ostream& operator<<(std::ostream& out, const Point& p) {
  return out << '(' << p.x << ", " << p.y << ')';
}

namespace {

// The area's far edges are exclusive: x runs from area.x to area.x + width - 1, so the last column
// of a 1280 wide root is 1279.
struct StepCase {
  const char* what;
  Point from;
  int dx;
  int dy;
  Rect area;
  Point expected;
};

// The label becomes the parameter's text in googletest's report, so the assertion need not repeat
// it.
void PrintTo(const StepCase& c, std::ostream* os) { *os << c.what; }

class StepWithinTest : public ::testing::TestWithParam<StepCase> {};

// Both axes are clamped even when the step is zero on one of them: from (2000, 1500) a step of -1,
// 0 ends at (1279, 1023).
TEST_P(StepWithinTest, GoesAsFarAsTheAreaReaches) {
  const StepCase& c = GetParam();
  EXPECT_EQ(StepWithin(c.from, c.dx, c.dy, c.area), c.expected);
}

// The root window of one 1280x1024 screen, and of a 2560x1600 one at twice the density.
constexpr Rect kRoot{0, 0, 1280, 1024};
// Its last column is 2559, so a step of 10 from 2555 would reach 2565 and is cut to 4.
constexpr Rect kScaledRoot{0, 0, 2560, 1600};
constexpr int kMax = std::numeric_limits<int>::max();
// Adding 10 to kMax or -10 to kMin in int would be undefined behaviour, so the last two rows pass
// only if the sum is formed in a wider type or avoided.
constexpr int kMin = std::numeric_limits<int>::min();

// An area with no width or height has no nearest pixel, so the point comes back unchanged. In the
// area at (115, 100) of 20x40 the rows end at 139: y goes from 130 to 140 and back to 139, while x
// goes to 110 and is raised to 115.
INSTANTIATE_TEST_SUITE_P(
    Cases, StepWithinTest,
    ::testing::Values(
        StepCase{"one right", {100, 200}, 1, 0, kRoot, {101, 200}},
        StepCase{"one left", {100, 200}, -1, 0, kRoot, {99, 200}},
        StepCase{"one up", {100, 200}, 0, -1, kRoot, {100, 199}},
        StepCase{"one down", {100, 200}, 0, 1, kRoot, {100, 201}},
        StepCase{"ten right", {100, 200}, 10, 0, kRoot, {110, 200}},
        StepCase{"ten up", {100, 200}, 0, -10, kRoot, {100, 190}},
        StepCase{"left on the first column", {0, 200}, -1, 0, kRoot, {0, 200}},
        StepCase{"right on the last column", {1279, 200}, 1, 0, kRoot, {1279, 200}},
        StepCase{"up on the first row", {100, 0}, 0, -1, kRoot, {100, 0}},
        StepCase{"down on the last row", {100, 1023}, 0, 1, kRoot, {100, 1023}},
        StepCase{"ten left from the fourth column", {3, 200}, -10, 0, kRoot, {0, 200}},
        StepCase{
            "ten down from the sixth row from the end", {100, 1018}, 0, 10, kRoot, {100, 1023}},
        StepCase{"ten right near the edge at twice the density",
                 {2555, 800},
                 10,
                 0,
                 kScaledRoot,
                 {2559, 800}},
        StepCase{"one right at twice the density", {2558, 800}, 1, 0, kScaledRoot, {2559, 800}},
        StepCase{"into a corner on both axes", {1275, 1020}, 10, 10, kRoot, {1279, 1023}},
        StepCase{"from beyond a root that has shrunk", {2000, 1500}, -1, 0, kRoot, {1279, 1023}},
        StepCase{"from before the area", {-5, -5}, 1, 0, kRoot, {0, 0}},
        StepCase{"within an area away from the origin",
                 {120, 130},
                 -10,
                 10,
                 {115, 100, 20, 40},
                 {115, 139}},
        StepCase{"a one-pixel area", {7, 9}, 10, -10, {7, 9, 1, 1}, {7, 9}},
        StepCase{"an empty area keeps the point", {50, 60}, 1, 0, {0, 0, 0, 1024}, {50, 60}},
        StepCase{"a negative area keeps the point", {50, 60}, 0, 1, {0, 0, 10, -3}, {50, 60}},
        StepCase{"no overflow past the largest position",
                 {kMax, kMax},
                 10,
                 10,
                 {0, 0, kMax, kMax},
                 {kMax - 1, kMax - 1}},
        StepCase{"no overflow below the smallest position",
                 {kMin, kMin},
                 -10,
                 -10,
                 {kMin, kMin, 5, 5},
                 {kMin, kMin}}));

}  // namespace
}  // namespace tintora

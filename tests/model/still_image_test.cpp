/*
 * Checks the arithmetic between a still image and the outputs it shows: cutting the image into one
 * part per output, finding the pixel under a window position, finding the window position of a
 * pixel's centre, and stepping a pixel without leaving the parts. The parts from the layout are
 * what the other functions work on, and the last test runs that path from layout to step. Tables
 * of cases feed the parameterised tests, with loops over whole rows and columns where a table
 * would miss rounding errors. The tests share only constants, so they can run in any order.
 */
#include "model/still_image.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <ostream>
#include <vector>

namespace tintora {

// GoogleTest prints the rectangles of a failed comparison through this, also those inside a
// vector. It has to stay out of the unnamed namespace below, where argument-dependent lookup from
// GoogleTest's own code would not find it.
std::ostream& operator<<(std::ostream& out, const Rect& rect) {
  return out << rect.x << ',' << rect.y << ' ' << rect.width << 'x' << rect.height;
}

// Serves the optional points in failed comparisons as well as the pixels that the loops below
// stream into their messages.
std::ostream& operator<<(std::ostream& out, const Point& p) {
  return out << '(' << p.x << ", " << p.y << ')';
}

namespace {

// The two ends of an int are a distance of 4294967295 apart, which an int cannot hold. The layout
// case built on them therefore needs wider arithmetic: its first output ends at -1, about half way
// along, and so gets 50 of the 100 pixels.
constexpr int kIntMin = std::numeric_limits<int>::min();
constexpr int kIntMax = std::numeric_limits<int>::max();
// Usable as an input only: NaN compares unequal even to itself, so an expectation that held it
// could not pass.
constexpr double kNan = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// One arrangement of outputs, the size of the image that came for it, and the layout expected from
// the two.
struct LayoutCase {
  const char* what;
  // Each entry is a geometry and a ratio. The position may be negative: with outputs at 0 and
  // -1280 and a ratio of 2, the leftmost edge becomes column 0 of the image and the other output
  // starts at 1280 * 2 = 2560.
  std::vector<StillImageOutput> outputs;
  int imageWidth;
  int imageHeight;
  // One part for each output and in the same order, since the vectors are compared element by
  // element. An output of empty geometry keeps its place with an empty part, so an index into the
  // outputs is also an index into the parts.
  std::vector<Rect> parts;
  // False where the parts had to be stretched to the image. For example 1366 * 1.25 = 1707.5
  // columns cannot match an image of 1707, even though the single part still covers all of it.
  bool exact;
};

// GoogleTest picks this up for the parameter of a failing case and would otherwise dump the
// struct's bytes. The text must not be null.
void PrintTo(const LayoutCase& c, std::ostream* os) { *os << c.what; }

class LayOutStillImageTest : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(LayOutStillImageTest, GivesEachOutputItsPart) {
  const LayoutCase& c = GetParam();
  // In a stretched layout the edges are rounded, not the sizes. Two outputs of 1280 over 2559
  // columns meet at 1280 * 2559 / 2560 = 1279.5, which rounds to 1280, so the parts are 1280 and
  // 1279 wide. Rounding each width by itself would give 1280 twice, one column more than the image
  // has.
  const StillImageLayout layout = LayOutStillImage(c.outputs, c.imageWidth, c.imageHeight);
  // Both checks are EXPECT, so a case with wrong parts still reports whether the exact flag was
  // right.
  EXPECT_EQ(layout.parts, c.parts);
  EXPECT_EQ(layout.exact, c.exact);
}

// The outputs as Qt lists them and the image that the portal gave for them. 1280x1024 logical
// pixels is a 2560x2048 output at scale 2; GNOME's geometry of it comes in device pixels through
// xdg-output, its position in device pixels and its size in logical ones without.
INSTANTIATE_TEST_SUITE_P(
    Cases, LayOutStillImageTest,
    ::testing::Values(
        LayoutCase{"one output at scale 1",
                   {{{0, 0, 1280, 1024}, 1}},
                   1280,
                   1024,
                   {{0, 0, 1280, 1024}},
                   true},
        LayoutCase{"one output at scale 2, sway or KWin",
                   {{{0, 0, 1280, 1024}, 2}},
                   2560,
                   2048,
                   {{0, 0, 2560, 2048}},
                   true},
        LayoutCase{"one output at scale 2, GNOME through xdg-output",
                   {{{0, 0, 2560, 2048}, 2}},
                   2560,
                   2048,
                   {{0, 0, 2560, 2048}},
                   true},
        LayoutCase{"two side by side at scale 1, of different heights",
                   {{{0, 0, 1280, 1024}, 1}, {{1280, 0, 1920, 1080}, 1}},
                   3200,
                   1080,
                   {{0, 0, 1280, 1024}, {1280, 0, 1920, 1080}},
                   true},
        LayoutCase{"two at scale 2, the second left of the origin",
                   {{{0, 0, 1280, 1024}, 2}, {{-1280, 0, 1280, 1024}, 2}},
                   5120,
                   2048,
                   {{2560, 0, 2560, 2048}, {0, 0, 2560, 2048}},
                   true},
        LayoutCase{"one above the other at scale 2",
                   {{{0, 0, 960, 540}, 2}, {{0, 540, 960, 540}, 2}},
                   1920,
                   2160,
                   {{0, 0, 1920, 1080}, {0, 1080, 1920, 1080}},
                   true},
        LayoutCase{"GNOME's mixed scales through xdg-output",
                   {{{0, 0, 2560, 2048}, 2}, {{2560, 0, 1280, 1024}, 1}},
                   3840,
                   2048,
                   {{0, 0, 2560, 2048}, {2560, 0, 1280, 1024}},
                   true},
        LayoutCase{"GNOME's mixed scales without xdg-output",
                   {{{0, 0, 1280, 1024}, 2}, {{2560, 0, 1280, 1024}, 1}},
                   3840,
                   2048,
                   {{0, 0, 2560, 2048}, {2560, 0, 1280, 1024}},
                   true},
        LayoutCase{"GNOME's mixed scales, the scale 1 output on the left",
                   {{{0, 0, 1280, 1024}, 1}, {{1280, 0, 1280, 1024}, 2}},
                   3840,
                   2048,
                   {{0, 0, 1280, 1024}, {1280, 0, 2560, 2048}},
                   true},
        LayoutCase{"sway at scale 1.5 gives a resampled image",
                   {{{0, 0, 1280, 1024}, 1.5}},
                   1280,
                   1023,
                   {{0, 0, 1280, 1023}},
                   false},
        LayoutCase{"a ratio that leaves half pixels cannot be exact",
                   {{{0, 0, 1366, 768}, 1.25}},
                   1707,
                   960,
                   {{0, 0, 1707, 960}},
                   false},
        LayoutCase{"sway's mixed scales, the scale 1 output blown up",
                   {{{0, 0, 1280, 1024}, 1}, {{1280, 0, 1280, 1024}, 2}},
                   5120,
                   2048,
                   {{0, 0, 2560, 2048}, {2560, 0, 2560, 2048}},
                   false},
        LayoutCase{"sway's mixed scales, the scale 2 output on the left",
                   {{{0, 0, 1280, 1024}, 2}, {{1280, 0, 1280, 1024}, 1}},
                   5120,
                   2048,
                   {{0, 0, 2560, 2048}, {2560, 0, 2560, 2048}},
                   false},
        LayoutCase{"outputs that would have to overlap to fill the image",
                   {{{0, 0, 1280, 1024}, 2}, {{1280, 0, 1280, 1024}, 1}},
                   2560,
                   2048,
                   {{0, 0, 1280, 2048}, {1280, 0, 1280, 2048}},
                   false},
        LayoutCase{"stretched edges that touch still touch",
                   {{{0, 0, 1280, 1024}, 1.5}, {{1280, 0, 1280, 1024}, 1.5}},
                   2559,
                   1023,
                   {{0, 0, 1280, 1023}, {1280, 0, 1279, 1023}},
                   false},
        LayoutCase{"an output that came since the shot",
                   {{{0, 0, 1280, 1024}, 1}, {{1280, 0, 1280, 1024}, 1}},
                   1280,
                   1024,
                   {{0, 0, 640, 1024}, {640, 0, 640, 1024}},
                   false},
        LayoutCase{"a mirrored output shares its part",
                   {{{0, 0, 1280, 1024}, 1}, {{0, 0, 1280, 1024}, 1}},
                   1280,
                   1024,
                   {{0, 0, 1280, 1024}, {0, 0, 1280, 1024}},
                   true},
        LayoutCase{"an output of empty geometry gets an empty part",
                   {{{0, 0, 0, 0}, 1}, {{100, 50, 1280, 1024}, 2}},
                   2560,
                   2048,
                   {{0, 0, 0, 0}, {0, 0, 2560, 2048}},
                   true},
        LayoutCase{"a ratio that is not a number: the geometry as given",
                   {{{0, 0, 1280, 1024}, kNan}},
                   1280,
                   1024,
                   {{0, 0, 1280, 1024}},
                   true},
        LayoutCase{"a ratio of 0 or inf, a stretched layout",
                   {{{0, 0, 1280, 1024}, 0}, {{1280, 0, 1280, 1024}, kInf}},
                   1000,
                   500,
                   {{0, 0, 500, 500}, {500, 0, 500, 500}},
                   false},
        LayoutCase{"an empty image", {{{0, 0, 1280, 1024}, 1}}, 0, 1024, {{0, 0, 0, 0}}, false},
        LayoutCase{"no outputs", {}, 1280, 1024, {}, false},
        LayoutCase{"only outputs of empty geometry",
                   {{{0, 0, -5, 1024}, 1}},
                   1280,
                   1024,
                   {{0, 0, 0, 0}},
                   false},
        LayoutCase{
            "geometry at the ends of an int does not overflow",
            {{{kIntMin, kIntMin, kIntMax, kIntMax}, 2}, {{kIntMax - 1, kIntMax - 1, 1, 1}, 1}},
            100,
            100,
            {{0, 0, 50, 50}, {100, 100, 0, 0}},
            false}));

// The usual output at scale 2: 1280x1024 logical pixels over 2560x2048 of the image.
constexpr Rect kScale2Part{0, 0, 2560, 2048};
// Two image pixels to one window unit along both axes, so pixel 1 begins at position 0.5.
constexpr WindowSize kScale2Window{1280, 1024};

// A part of the image, the window that shows it, a position in that window and the image pixel
// that should lie under it.
struct PixelCase {
  const char* what;
  Rect part;
  WindowSize window;
  WindowPosition position;
  // Counted from the image's corner, not the part's. It is empty only where no pixel can be named:
  // an empty part or window, or a part reaching past the last int. A position outside the window
  // still gets a pixel, the nearest one on the part's edge.
  std::optional<Point> expected;
};

void PrintTo(const PixelCase& c, std::ostream* os) { *os << c.what; }

class StillImagePixelAtTest : public ::testing::TestWithParam<PixelCase> {};

TEST_P(StillImagePixelAtTest, FloorsTheShareOfThePart) {
  const PixelCase& c = GetParam();
  // The position is scaled by part over window and rounded down, then the part's corner is added.
  // With 1023 rows over a window of 1024, position 512 gives 511.5 and so row 511; rounding to
  // nearest would give 512.
  EXPECT_EQ(StillImagePixelAt(c.part, c.window, c.position), c.expected);
}

// A position equal to the window's size scales to one past the end, 1280 * 2 = 2560, and must come
// back as 2559. NaN and the infinities have to be settled before the conversion to int, which C++
// leaves undefined for them. The last two cases mark the limit for a part: its last pixel may be
// the largest int, although x + width is then already one too many for an int.
INSTANTIATE_TEST_SUITE_P(
    Cases, StillImagePixelAtTest,
    ::testing::Values(
        PixelCase{"scale 2 at 0", kScale2Part, kScale2Window, {0.0, 0.0}, Point{0, 0}},
        PixelCase{"scale 2 at 0.49", kScale2Part, kScale2Window, {0.49, 0.49}, Point{0, 0}},
        PixelCase{"scale 2 at 0.5", kScale2Part, kScale2Window, {0.5, 0.5}, Point{1, 1}},
        PixelCase{"scale 2 at 0.99", kScale2Part, kScale2Window, {0.99, 0.99}, Point{1, 1}},
        PixelCase{"scale 2 at 1", kScale2Part, kScale2Window, {1.0, 1.0}, Point{2, 2}},
        PixelCase{"scale 2 at the last half",
                  kScale2Part,
                  kScale2Window,
                  {1279.5, 1023.5},
                  Point{2559, 2047}},
        PixelCase{"scale 2 at the window's size",
                  kScale2Part,
                  kScale2Window,
                  {1280.0, 1024.0},
                  Point{2559, 2047}},
        PixelCase{"scale 1 just short of the second pixel",
                  {0, 0, 1280, 1024},
                  {1280, 1024},
                  {0.99, 0.99},
                  Point{0, 0}},
        PixelCase{"scale 1 at the window's size",
                  {0, 0, 1280, 1024},
                  {1280, 1024},
                  {1280.0, 1024.0},
                  Point{1279, 1023}},
        PixelCase{"before the window", kScale2Part, kScale2Window, {-0.25, -300.0}, Point{0, 0}},
        PixelCase{
            "far past the window", kScale2Part, kScale2Window, {1e9, 1025.0}, Point{2559, 2047}},
        PixelCase{"the second output's part, its first pixel",
                  {2560, 0, 1280, 1024},
                  {1280, 1024},
                  {0.0, 0.0},
                  Point{2560, 0}},
        PixelCase{"the second output's part, its last pixel",
                  {2560, 0, 1280, 1024},
                  {1280, 1024},
                  {1280.0, 1024.0},
                  Point{3839, 1023}},
        PixelCase{"sway at 1.5, a resampled part",
                  {0, 0, 1280, 1023},
                  {1280, 1024},
                  {640.0, 512.0},
                  Point{640, 511}},
        PixelCase{"sway's blown-up output at scale 1",
                  {0, 0, 2560, 2048},
                  {1280, 1024},
                  {100.5, 100.25},
                  Point{201, 200}},
        PixelCase{
            "not a number, the first pixel", kScale2Part, kScale2Window, {kNan, kNan}, Point{0, 0}},
        PixelCase{"infinities", kScale2Part, kScale2Window, {kInf, -kInf}, Point{2559, 0}},
        PixelCase{"an empty part", {0, 0, 0, 2048}, kScale2Window, {1.0, 1.0}, std::nullopt},
        PixelCase{"an empty window", kScale2Part, {1280, 0}, {1.0, 1.0}, std::nullopt},
        PixelCase{"a part whose end an int cannot hold",
                  {kIntMax, 0, 2, 2},
                  {1, 1},
                  {0.0, 0.0},
                  std::nullopt},
        PixelCase{"a part that ends at the last int",
                  {kIntMax - 1, kIntMax - 1, 2, 2},
                  {1, 1},
                  {1.0, 1.0},
                  Point{kIntMax, kIntMax}}));

// A 3840x2160 output at scale 2, where a share of the window taken before the part's length
// falls just short of some pixels (19.5 of 1080 rows): every device pixel must answer at its first
// position and at its last, a 256th short of the next, as Wayland's positions come.
TEST(StillImagePixelAt, ReachesEveryDevicePixelAtScale2) {
  const Rect part{0, 0, 3840, 2160};
  const WindowSize window{1920, 1080};
  for (int i = 0; i < part.width; ++i) {
    // Pixel i covers the positions from i / 2 up to, but not including, (i + 1) / 2. Halves and
    // 256ths are exact in a double, so any error seen here comes from the mapping and not from the
    // inputs.
    const double first = i / 2.0;
    // For i = 39 this is 20 - 1/256 = 19.99609375, which scales to about 39.99 and must still
    // round down to 39.
    const double last = (i + 1) / 2.0 - 1 / 256.0;
    // ASSERT ends the test at the first wrong pixel, where EXPECT could report thousands.
    ASSERT_EQ(StillImagePixelAt(part, window, {first, 0.0}), (Point{i, 0})) << first;
    ASSERT_EQ(StillImagePixelAt(part, window, {last, 0.0}), (Point{i, 0})) << last;
  }
  // The axes are scaled by different lengths and can fail at different pixels, so the rows get a
  // run of their own. Two runs take 3840 + 2160 pixels instead of the more than eight million of
  // the whole part.
  for (int i = 0; i < part.height; ++i) {
    const double first = i / 2.0;
    const double last = (i + 1) / 2.0 - 1 / 256.0;
    ASSERT_EQ(StillImagePixelAt(part, window, {0.0, first}), (Point{0, i})) << first;
    ASSERT_EQ(StillImagePixelAt(part, window, {0.0, last}), (Point{0, i})) << last;
  }
}

// No expected value is needed, as the pixel itself is what the round trip must return. Both sides
// of the part must be positive, because the test takes remainders by them.
struct CenterCase {
  const char* what;
  Rect part;
  WindowSize window;
};

void PrintTo(const CenterCase& c, std::ostream* os) { *os << c.what; }

class StillImagePixelCenterTest : public ::testing::TestWithParam<CenterCase> {};

// The aim drawn for a pixel must stand over that pixel: its centre maps back to it, along every
// column and every row of the part.
TEST_P(StillImagePixelCenterTest, MapsBackToThePixel) {
  const CenterCase& c = GetParam();
  for (int i = 0; i < c.part.width; ++i) {
    // Every column is visited once while the row wraps round at the part's height. A part of 7 by
    // 3 gives (0, 0), (1, 1), (2, 2), (3, 0) and so on to (6, 0).
    const Point pixel{c.part.x + i, c.part.y + i % c.part.height};
    const std::optional<WindowPosition> center = StillImagePixelCenter(c.part, c.window, pixel);
    // Guards the dereference below, which is undefined on an empty optional.
    ASSERT_TRUE(center) << pixel;
    // A centre is half a pixel from either edge, which leaves room for rounding on both ways. With
    // 1023 rows over 1024, row 511 has its centre at 511.5 * 1024 / 1023 = 512, and 512 maps back
    // to 511.5 and so to row 511.
    ASSERT_EQ(StillImagePixelAt(c.part, c.window, *center), pixel);
  }
  // The same with the roles swapped: in a part taller than it is wide, the first loop ends before
  // it has seen every row.
  for (int i = 0; i < c.part.height; ++i) {
    const Point pixel{c.part.x + i % c.part.width, c.part.y + i};
    const std::optional<WindowPosition> center = StillImagePixelCenter(c.part, c.window, pixel);
    ASSERT_TRUE(center) << pixel;
    ASSERT_EQ(StillImagePixelAt(c.part, c.window, *center), pixel);
  }
}

// In the last case a pixel is about 183 window units wide, so the centre of column 0 lies near
// 91.4 and not close to the window's edge.
INSTANTIATE_TEST_SUITE_P(
    Cases, StillImagePixelCenterTest,
    ::testing::Values(CenterCase{"scale 1", {0, 0, 1280, 1024}, {1280, 1024}},
                      CenterCase{"scale 2", {0, 0, 3840, 2160}, {1920, 1080}},
                      CenterCase{"the second output's part", {2560, 0, 1280, 1024}, {1280, 1024}},
                      CenterCase{"sway at 1.5", {0, 0, 1280, 1023}, {1280, 1024}},
                      CenterCase{"a part smaller than its window", {0, 0, 7, 3}, {1280, 1024}}));

TEST(StillImagePixelCenter, LiesHalfADevicePixelIn) {
  // The result is relative to the window, so the part's corner comes off first: (2561 - 2560 +
  // 0.5) / 2 = 0.75 across and (2047 + 0.5) / 2 = 1023.75 down.
  const auto center = StillImagePixelCenter({2560, 0, 2560, 2048}, {1280, 1024}, {2561, 2047});
  ASSERT_TRUE(center);
  EXPECT_DOUBLE_EQ(center->x, 0.75);
  EXPECT_DOUBLE_EQ(center->y, 1023.75);
}

TEST(StillImagePixelCenter, NothingForAPixelOfAnotherPart) {
  const Rect part{2560, 0, 1280, 1024};
  // The part holds columns 2560 to 3839 and rows 0 to 1023. Each pixel is one step over a single
  // edge and within the other axis, so each tests one bound alone.
  for (const Point pixel : {Point{2559, 0}, Point{3840, 0}, Point{3000, -1}, Point{3000, 1024}}) {
    EXPECT_FALSE(StillImagePixelCenter(part, {1280, 1024}, pixel)) << pixel;
  }
  // The pixel does belong to the part here, so only the window's zero width can make the result
  // empty.
  EXPECT_FALSE(StillImagePixelCenter(part, {0, 1024}, {3000, 0}));
  EXPECT_FALSE(StillImagePixelCenter({0, 0, 0, 0}, {1280, 1024}, {0, 0}));
}

// A starting pixel, a step in image pixels and the pixel where the aim should end. The start may
// lie in a gap or outside the image.
struct StepCase {
  const char* what;
  Point from;
  int dx;
  int dy;
  Point expected;
};

void PrintTo(const StepCase& c, std::ostream* os) { *os << c.what; }

class StepOverStillImageTest : public ::testing::TestWithParam<StepCase> {};

// GNOME's mixed scales: a 2560x2048 part beside a 1280x1024 one, which leaves a gap below the
// second.
const std::vector<Rect> kMixed{{0, 0, 2560, 2048}, {2560, 0, 1280, 1024}};

TEST_P(StepOverStillImageTest, StaysOnTheOutputsParts) {
  const StepCase& c = GetParam();
  // A target on a part is taken as it is, any other gives way to the nearest pixel of a part. From
  // (2555, 1020) a step of (10, 10) aims at (2565, 1030) in the gap: the first part is 6 columns
  // away, the second 7 rows, so the aim ends at (2559, 1030).
  EXPECT_EQ(StepOverStillImage(c.from, c.dx, c.dy, kMixed), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, StepOverStillImageTest,
    ::testing::Values(
        StepCase{"one right", {100, 200}, 1, 0, {101, 200}},
        StepCase{"ten up", {100, 200}, 0, -10, {100, 190}},
        StepCase{"left on the first column", {0, 200}, -1, 0, {0, 200}},
        StepCase{"ten up-left into the corner", {3, 4}, -10, -10, {0, 0}},
        StepCase{"right into the second output", {2559, 100}, 1, 0, {2560, 100}},
        StepCase{"left into the first output", {2560, 1023}, -1, 0, {2559, 1023}},
        StepCase{"right on the image's last column", {3839, 100}, 1, 0, {3839, 100}},
        StepCase{"ten right near the image's edge", {3835, 0}, 10, 0, {3839, 0}},
        StepCase{"down into the gap", {3000, 1023}, 0, 1, {3000, 1023}},
        StepCase{"ten down into the gap slides to the edge", {3000, 1018}, 0, 10, {3000, 1023}},
        StepCase{"right into the gap", {2559, 1500}, 1, 0, {2559, 1500}},
        StepCase{"ten right into the gap", {2555, 1500}, 10, 0, {2559, 1500}},
        StepCase{"down the first output beside the gap", {2559, 1023}, 0, 1, {2559, 1024}},
        StepCase{
            "a diagonal into the gap slides along the edge", {2555, 1020}, 10, 10, {2559, 1030}},
        StepCase{"from the gap to the first output", {3000, 1500}, 1, 0, {2559, 1500}},
        StepCase{"from outside the image", {-50, 5000}, 1, 0, {0, 2047}}));

TEST(StepOverStillImage, JumpsAGapThatTheStepClears) {
  // Columns 100 to 104 belong to neither part. Only where the step lands counts, not what it
  // crosses: 99 + 10 = 109 is on the second part, while 99 + 1 = 100 is 1 column from the first
  // part and 5 from the second, so the aim stays at 99.
  const std::vector<Rect> parts{{0, 0, 100, 100}, {105, 0, 100, 100}};
  EXPECT_EQ(StepOverStillImage({99, 50}, 10, 0, parts), (Point{109, 50}));
  EXPECT_EQ(StepOverStillImage({99, 50}, 1, 0, parts), (Point{99, 50}));
  EXPECT_EQ(StepOverStillImage({105, 50}, -10, 0, parts), (Point{95, 50}));
}

TEST(StepOverStillImage, WithoutPartsTheAimStays) {
  EXPECT_EQ(StepOverStillImage({7, 9}, 1, 0, {}), (Point{7, 9}));
  // Parts with a side of zero or less count as no parts at all. The result is the start itself and
  // not the target (8, 9).
  EXPECT_EQ(StepOverStillImage({7, 9}, 1, 0, {{0, 0, 0, 0}, {5, 5, -1, 3}}), (Point{7, 9}));
}

// What a pick runs through: the layout, a pointer over a window and the keys from there.
TEST(StillImageTest, APointerOverTheSecondOutputStepsBackToTheFirst) {
  // The first output grows to 2560 by 2048 at its ratio of 2 while the second keeps its position
  // of 2560, so the two parts touch at that column.
  const StillImageLayout layout =
      LayOutStillImage({{{0, 0, 1280, 1024}, 2}, {{2560, 0, 1280, 1024}, 1}}, 3840, 2048);
  // The next lines index the parts, so the test must stop here if one is absent.
  ASSERT_EQ(layout.parts.size(), 2u);
  // The second part has as many pixels as its window has units, so 0.5 rounds down to its first
  // column, 2560 in the image.
  const std::optional<Point> pixel = StillImagePixelAt(layout.parts[1], {1280, 1024}, {0.5, 0.5});
  // Also keeps the dereference below from meeting an empty optional.
  ASSERT_EQ(pixel, (Point{2560, 0}));
  EXPECT_EQ(StepOverStillImage(*pixel, -1, 0, layout.parts), (Point{2559, 0}));
}

}  // namespace
}  // namespace tintora

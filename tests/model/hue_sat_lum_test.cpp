#include "model/hue_sat_lum.h"

#include <gtest/gtest.h>

#include "tests/support/color_values.h"

#include <algorithm>
#include <cstdlib>
#include <ostream>

namespace tintora {

namespace {

int ChannelDistance(ColorWord a, ColorWord b) {
  int distance = 0;
  for (int shift = 0; shift < 24; shift += 8) {
    distance = std::max(distance, std::abs(static_cast<int>((a >> shift) & 0xFF) -
                                           static_cast<int>((b >> shift) & 0xFF)));
  }
  return distance;
}

struct KnownPoint {
  ColorWord color;
  HueSatLum hsl;
};

// Every point here also holds the other way round: these colours survive the trip unchanged.
const KnownPoint kExactPoints[] = {
    {Rgb(255, 0, 0), {0, 240, 120}},
    {Rgb(255, 255, 0), {40, 240, 120}},
    {Rgb(0, 255, 0), {80, 240, 120}},
    {Rgb(0, 255, 255), {120, 240, 120}},
    {Rgb(0, 0, 255), {160, 240, 120}},
    {Rgb(255, 0, 255), {200, 240, 120}},
    {Rgb(255, 128, 0), {20, 240, 120}},
    {Rgb(128, 0, 0), {0, 240, 60}},
    {Rgb(100, 150, 200), {140, 114, 141}},
    {Rgb(255, 255, 255), {0, 0, 240}},
    {Rgb(0, 0, 0), {0, 0, 0}},
};

void PrintTo(const KnownPoint& point, std::ostream* out) {
  *out << "colour " << std::hex << point.color << std::dec << ' ' << point.hsl;
}

class KnownPointTest : public ::testing::TestWithParam<KnownPoint> {};

TEST_P(KnownPointTest, ConvertsBothWays) {
  const KnownPoint& point = GetParam();
  EXPECT_EQ(ToHueSatLum(point.color, 0), point.hsl);
  EXPECT_EQ(FromHueSatLum(point.hsl), point.color);
}

INSTANTIATE_TEST_SUITE_P(Exact, KnownPointTest, ::testing::ValuesIn(kExactPoints));

TEST(ToHueSatLumTest, RoundsEachComponentToTheNearestStep) {
  // b dominant: hue 40 * (4 + (30 - 60) / 60) = 140; lum 240 * 120 / 510 = 56.5.
  EXPECT_EQ(ToHueSatLum(Rgb(30, 60, 90), 0), (HueSatLum{140, 120, 56}));
  // r dominant with g below b: hue 40 * (-50 / 150) = -13.3, one turn on 226.7.
  EXPECT_EQ(ToHueSatLum(Rgb(200, 50, 100), 0), (HueSatLum{227, 144, 118}));
  // Light colour: saturation relative to 510 - (max + min) = 250.
  EXPECT_EQ(ToHueSatLum(Rgb(250, 240, 10), 0), (HueSatLum{38, 230, 122}));
  // Just short of a full turn rounds onto it and wraps to 0.
  EXPECT_EQ(ToHueSatLum(Rgb(255, 0, 1), 0).hue, 0);
}

TEST(ToHueSatLumTest, GreysKeepTheHueTheyHad) {
  EXPECT_EQ(ToHueSatLum(Rgb(128, 128, 128), 77), (HueSatLum{77, 0, 120}));
  EXPECT_EQ(ToHueSatLum(Rgb(127, 127, 127), 77), (HueSatLum{77, 0, 120}));
  EXPECT_EQ(ToHueSatLum(Rgb(192, 192, 192), 160), (HueSatLum{160, 0, 181}));
  EXPECT_EQ(ToHueSatLum(Rgb(255, 255, 255), 239), (HueSatLum{239, 0, 240}));
  EXPECT_EQ(ToHueSatLum(Rgb(0, 0, 0), 5), (HueSatLum{5, 0, 0}));
  // The kept hue is still a hue on the turn.
  EXPECT_EQ(ToHueSatLum(Rgb(0, 0, 0), 240).hue, 0);
  EXPECT_EQ(ToHueSatLum(Rgb(0, 0, 0), -1).hue, 239);
  // A colour that is not grey has a hue of its own.
  EXPECT_EQ(ToHueSatLum(Rgb(0, 0, 1), 77).hue, 160);
}

TEST(FromHueSatLumTest, RoundsEachChannelToTheNearestStep) {
  EXPECT_EQ(FromHueSatLum({227, 144, 118}), Rgb(201, 50, 99));
  EXPECT_EQ(FromHueSatLum({30, 120, 200}), Rgb(234, 223, 191));
  EXPECT_EQ(FromHueSatLum({100, 60, 30}), Rgb(24, 40, 32));
  // Half a channel step rounds up: lum 120 is 127.5.
  EXPECT_EQ(FromHueSatLum({0, 0, 120}), Rgb(128, 128, 128));
}

TEST(FromHueSatLumTest, NoSaturationIsTheGreyOfTheLuminanceWhateverTheHue) {
  for (int hue : {0, 40, 119, 239}) {
    EXPECT_EQ(FromHueSatLum({hue, 0, 0}), Rgb(0, 0, 0)) << hue;
    EXPECT_EQ(FromHueSatLum({hue, 0, 60}), Rgb(64, 64, 64)) << hue;
    EXPECT_EQ(FromHueSatLum({hue, 0, 240}), Rgb(255, 255, 255)) << hue;
  }
}

TEST(FromHueSatLumTest, HueWrapsAndTheOthersClampAtTheirEdges) {
  EXPECT_EQ(FromHueSatLum({240, 240, 120}), FromHueSatLum({0, 240, 120}));
  EXPECT_EQ(FromHueSatLum({-1, 240, 120}), FromHueSatLum({239, 240, 120}));
  EXPECT_EQ(FromHueSatLum({500, 240, 120}), FromHueSatLum({20, 240, 120}));
  EXPECT_EQ(FromHueSatLum({80, 300, 120}), Rgb(0, 255, 0));
  EXPECT_EQ(FromHueSatLum({80, -3, 120}), Rgb(128, 128, 128));
  EXPECT_EQ(FromHueSatLum({80, 240, 999}), Rgb(255, 255, 255));
  EXPECT_EQ(FromHueSatLum({80, 240, -1}), Rgb(0, 0, 0));
}

// The hue/sat/lum scale is coarser than RGB, so a trip through it moves a colour a little. This
// bound is what the whole colour cube measures; a fault in either direction shows as a larger
// distance or as a component off its range.
constexpr int kLargestTripDistance = 4;

TEST(HueSatLumTripTest, EveryColourStaysWithinAFewStepsAndInRange) {
  int largest = 0;
  int outOfRange = 0;
  for (ColorWord color = 0; color <= kMaxColor; ++color) {
    const HueSatLum hsl = ToHueSatLum(color, 0);
    if (hsl.hue < 0 || hsl.hue > kMaxHue || hsl.sat < 0 || hsl.sat > kMaxSat || hsl.lum < 0 ||
        hsl.lum > kMaxLum) {
      ++outOfRange;
    }
    largest = std::max(largest, ChannelDistance(color, FromHueSatLum(hsl)));
  }
  EXPECT_EQ(outOfRange, 0);
  EXPECT_LE(largest, kLargestTripDistance);
}

}  // namespace
}  // namespace tintora

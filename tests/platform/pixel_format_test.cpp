// Pixel layouts that no Xvfb on this machine offers: a server that sends the most significant
// byte first, packed 24-bit pixels, a blue-first (BGR) visual and odd sizes.

#include "platform/x11/pixel_format.h"

#include <gtest/gtest.h>

#include <array>
#include <tuple>
#include <vector>

namespace tintora {
namespace {

// The fields are the bits per pixel, whether the high byte comes first, and the red, green and
// blue masks. The scanline pad is left at its default, on which the stride and image checks below
// rely.
constexpr PixelFormat kRgb888{32, false, 0xFF0000, 0x00FF00, 0x0000FF};

// The value is the raw pixel before any mask is applied; it is empty where the size is unsupported
// or the data is too short.
struct FirstPixelCase {
  int bitsPerPixel;
  bool msbFirst;
  std::vector<std::uint8_t> scanline;
  std::optional<std::uint32_t> value;
};

// The 0xAA bytes lie beyond the pixel, so a read that takes too many bytes shows up in the value.
// The same number is written in both byte orders: 0x8429 is 29 84 with the low byte first and 84
// 29 with the high byte first.
TEST(PixelFormatTest, FirstPixelValueFollowsSizeAndByteOrder) {
  const std::vector<FirstPixelCase> cases = {
      {32, false, {0x56, 0x34, 0x12, 0x00}, 0x00123456},
      {32, true, {0x00, 0x12, 0x34, 0x56}, 0x00123456},
      {24, false, {0x56, 0x34, 0x12, 0xAA}, 0x123456},
      {24, true, {0x12, 0x34, 0x56, 0xAA}, 0x123456},
      {16, false, {0x29, 0x84, 0xAA, 0xAA}, 0x8429},
      {16, true, {0x84, 0x29, 0xAA, 0xAA}, 0x8429},
      {8, true, {0x7F, 0xAA, 0xAA, 0xAA}, 0x7F},
      {32, false, {0x01, 0x02, 0x03}, std::nullopt},  // shorter than one pixel
      {16, false, {}, std::nullopt},
      {4, false, {0x12, 0x34, 0x56, 0x78}, std::nullopt},  // sub-byte pixels are not read
      {1, false, {0x12, 0x34, 0x56, 0x78}, std::nullopt},
      {0, false, {0x12, 0x34, 0x56, 0x78}, std::nullopt},
      {40, false, {1, 2, 3, 4, 5, 6, 7, 8}, std::nullopt},
  };
  for (const auto& c : cases) {
    // The masks are zero because finding the raw value must not depend on them.
    const PixelFormat format{c.bitsPerPixel, c.msbFirst, 0, 0, 0};
    EXPECT_EQ(FirstPixelValue(format, c.scanline), c.value)
        << c.bitsPerPixel << " bits, msbFirst " << c.msbFirst;
  }
}

// Pixel is in the format's own layout; color is 0x00BBGGRR whatever the layout.
struct MaskCase {
  PixelFormat format;
  std::uint32_t pixel;
  std::uint32_t color;
};

// Each channel is scaled by 255 over its own maximum and rounded. In the 5-6-5 row, red 16 of 31
// gives 132 (0x84), green 33 of 63 gives 134 (0x86) and blue 9 of 31 gives 74 (0x4A), hence
// 0x4A8684.
TEST(PixelFormatTest, ColourWordPutsRedLowAndScalesEachChannel) {
  const PixelFormat bgr888{32, false, 0x0000FF, 0x00FF00, 0xFF0000};
  const PixelFormat rgb565{16, false, 0xF800, 0x07E0, 0x001F};
  // Ten bits hold more than a byte, so values are scaled down here: 1019 of 1023 becomes 254,
  // while 2 and 1 both become 0.
  const PixelFormat rgb101010{32, false, 0x3FF00000, 0x000FFC00, 0x000003FF};
  // Channels of unequal width need separate scales: a 1 is 36 (0x24) in the three-bit red and
  // green but 85 (0x55) in the two-bit blue.
  const PixelFormat bgr233{8, false, 0x07, 0x38, 0xC0};
  // An empty mask has a maximum of zero, so scaling by it would divide by zero; the channel must
  // read as 0 instead.
  const PixelFormat noGreen{32, false, 0xFF0000, 0, 0x0000FF};
  const std::vector<MaskCase> cases = {
      {kRgb888, 0x123456, 0x563412},
      {kRgb888, 0xFF123456, 0x563412},  // bits outside the masks (alpha) are ignored
      {bgr888, 0x123456, 0x123456},
      {rgb565, 0xF800, 0x0000FF},
      {rgb565, 0x07E0, 0x00FF00},
      {rgb565, 0x001F, 0xFF0000},
      {rgb565, 16u << 11 | 33u << 5 | 9u, 0x4A8684},
      {rgb565, 1u << 11 | 1u << 5 | 1u, 0x080408},
      {rgb101010, 0x3FFFFFFF, 0xFFFFFF},
      {rgb101010, 2u << 20 | 1u << 10 | 1019u, 0xFE0000},
      {bgr233, 0xFF, 0xFFFFFF},
      {bgr233, 0x01 | 0x08 | 0x40, 0x552424},
      {noGreen, 0xFFFFFF, 0xFF00FF},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ColorWordFromMasks(c.format, c.pixel), c.color)
        << std::hex << "pixel 0x" << c.pixel << " masks 0x" << c.format.redMask << "/0x"
        << c.format.greenMask << "/0x" << c.format.blueMask;
  }
}

// The pixels are listed in reading order, and the width alone turns an index into a column and a
// row.
struct ImageCase {
  const char* name;
  PixelFormat format;
  int width;
  std::vector<std::uint8_t> image;
  // Each pixel's value, row by row; nothing for the first one the data does not hold.
  std::vector<std::optional<std::uint32_t>> values;
};

// Scanlines are padded to the format's pad, so the second row starts after the padding.
TEST(PixelFormatTest, PixelValueAtSkipsEachScanlinesPadding) {
  // The 0xEE bytes are padding and must never appear in a value. Three 16-bit pixels take 6 bytes,
  // padded to 8, so the second row starts at byte 8. The 8-bit image ends without its last
  // padding, and its pixels still count; in the cut one the third pixel needs bytes 8 to 11 but
  // the data stops after byte 9.
  const std::vector<ImageCase> cases = {
      {"32 bits, 2x2", kRgb888, 2, {1, 0, 0, 0, 2, 0, 0, 0, 3, 0, 0, 0, 4, 0, 0, 0}, {1, 2, 3, 4}},
      {"16 bits, 3 wide, padded to 32",
       {16, false, 0xF800, 0x07E0, 0x001F, 32},
       3,
       {1, 0, 2, 0, 3, 0, 0xEE, 0xEE, 4, 0, 5, 0, 6, 0, 0xEE, 0xEE},
       {1, 2, 3, 4, 5, 6}},
      {"16 bits, 3 wide, padded to 16",
       {16, false, 0xF800, 0x07E0, 0x001F, 16},
       3,
       {1, 0, 2, 0, 3, 0, 4, 0, 5, 0, 6, 0},
       {1, 2, 3, 4, 5, 6}},
      {"24 bits packed, msb first, 1 wide, padded to 32",
       {24, true, 0xFF0000, 0x00FF00, 0x0000FF, 32},
       1,
       {0x12, 0x34, 0x56, 0xEE, 0xAB, 0xCD, 0xEF, 0xEE},
       {0x123456, 0xABCDEF}},
      {"8 bits, 5 wide, padded to 32",
       {8, false, 0, 0, 0, 32},
       5,
       {1, 2, 3, 4, 5, 0xEE, 0xEE, 0xEE, 6, 7, 8, 9, 10},
       {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
      {"cut short in the second row",
       kRgb888,
       2,
       {1, 0, 0, 0, 2, 0, 0, 0, 3, 0},
       {1, 2, std::nullopt}},
      {"no pad", {32, false, 0, 0, 0, 0}, 1, {1, 0, 0, 0}, {std::nullopt}},
      {"sub-byte pixels", {4, false, 0, 0, 0, 32}, 2, {0x12, 0, 0, 0}, {std::nullopt}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    for (std::size_t i = 0; i < c.values.size(); ++i) {
      // With a width of 3, index 4 is column 1 of row 1.
      const int column = static_cast<int>(i) % c.width;
      const int row = static_cast<int>(i) / c.width;
      EXPECT_EQ(PixelValueAt(c.format, c.image, c.width, column, row), c.values[i])
          << "column " << column << " row " << row;
    }
  }
  // The stride is the row's bits rounded up to the pad, in bytes: 3 x 16 = 48 bits become 64, or 8
  // bytes, with a pad of 32, and stay at 6 bytes with a pad of 16.
  EXPECT_EQ(ScanlineStride({16, false, 0, 0, 0, 32}, 3), 8u);
  EXPECT_EQ(ScanlineStride({16, false, 0, 0, 0, 16}, 3), 6u);
  EXPECT_EQ(ScanlineStride({24, true, 0, 0, 0, 32}, 1), 4u);
  EXPECT_EQ(ScanlineStride(kRgb888, 15), 60u);
  // A stride of 0 is the answer for a format or width that cannot be read.
  EXPECT_EQ(ScanlineStride({4, false, 0, 0, 0, 32}, 8), 0u);
  EXPECT_EQ(ScanlineStride(kRgb888, 0), 0u);
  // The 64 bytes hold four full rows of four pixels, so column 4 of row 0 would land on the first
  // pixel of row 1. Only a check of the coordinates themselves, not of the data's length, can
  // refuse it.
  const std::vector<std::uint8_t> image(64, 0);
  for (const auto& [width, column, row] :
       {std::tuple{4, -1, 0}, std::tuple{4, 4, 0}, std::tuple{4, 0, -1}, std::tuple{0, 0, 0}}) {
    EXPECT_EQ(PixelValueAt(kRgb888, image, width, column, row), std::nullopt)
        << width << " wide, column " << column << " row " << row;
  }
}

// A byte b corresponds to b x 257 in 16 bits, so 0x3333 is exactly 0x33. The halfway point between
// 0 and 1 is 128.5, which is why 0x0080 goes down and 0x0081 goes up.
TEST(PixelFormatTest, SixteenBitColoursRoundToTheNearestByte) {
  EXPECT_EQ(ColorWordFrom16Bit(0xFFFF, 0x0000, 0x0000), 0x0000FFu);
  EXPECT_EQ(ColorWordFrom16Bit(0x0000, 0xFFFF, 0x0000), 0x00FF00u);
  EXPECT_EQ(ColorWordFrom16Bit(0x0000, 0x0000, 0xFFFF), 0xFF0000u);
  EXPECT_EQ(ColorWordFrom16Bit(0x3333, 0x9999, 0xCCCC), 0xCC9933u);
  // 0x00FF is nearer 1 (0x0101) than 0, which taking the high byte would give; 0x0080 is nearer 0.
  EXPECT_EQ(ColorWordFrom16Bit(0x00FF, 0x0080, 0x0081), 0x010001u);
}

}  // namespace
}  // namespace tintora

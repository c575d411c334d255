#pragma once

#include <cstdint>
#include <optional>
#include <span>

namespace tintora {

// Where a pixel of a ZPixmap image keeps its bits. No X types, so the decoding can be checked
// for layouts that no test server offers (most-significant byte first, packed 24-bit).
struct PixelFormat {
  int bitsPerPixel = 32;
  bool msbFirst = false;
  std::uint32_t redMask = 0;
  std::uint32_t greenMask = 0;
  std::uint32_t blueMask = 0;
  // Each scanline of an image is padded to a multiple of this many bits.
  int scanlinePad = 32;
};

// The raw value of the first pixel of a scanline; nothing when the data is too short or the pixel
// size is not a whole number of bytes up to four.
std::optional<std::uint32_t> FirstPixelValue(const PixelFormat& format,
                                             std::span<const std::uint8_t> scanline);

// Bytes from one scanline of an image width pixels wide to the next; 0 for a format or width
// that PixelValueAt does not read.
std::size_t ScanlineStride(const PixelFormat& format, int width);

// The raw value of the pixel at (column, row) of an image width pixels wide; nothing when the data
// is too short for it, or as FirstPixelValue.
std::optional<std::uint32_t> PixelValueAt(const PixelFormat& format,
                                          std::span<const std::uint8_t> image, int width,
                                          int column, int row);

// A TrueColor pixel value as the colour word 0x00BBGGRR, each channel scaled from its mask's
// width to 8 bits, rounded to the nearest value.
std::uint32_t ColorWordFromMasks(const PixelFormat& format, std::uint32_t pixel);

// The channels of a TrueColor format worked out once, for the many pixels of an area: the same
// colour words as ColorWordFromMasks.
class ColorLayout {
 public:
  ColorLayout() = default;
  explicit ColorLayout(const PixelFormat& format);
  std::uint32_t colorWord(std::uint32_t pixel) const;

 private:
  struct Channel {
    std::uint32_t mask = 0;
    int shift = 0;
    int bits = 0;
  };
  static Channel channelOf(std::uint32_t mask);
  static std::uint32_t valueOf(const Channel& channel, std::uint32_t pixel);

  Channel m_red;
  Channel m_green;
  Channel m_blue;
};

// An X colour (16 bits per channel, as a colormap gives it) as the colour word 0x00BBGGRR.
std::uint32_t ColorWordFrom16Bit(std::uint16_t red, std::uint16_t green, std::uint16_t blue);

}  // namespace tintora

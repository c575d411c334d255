/*
 * Turns the raw bytes of an X image into colour words in two steps. The stride and the pixel's
 * offset lead to its bytes, which are joined into one integer; ColorLayout then cuts the three
 * channels out by mask and scales them. A format that cannot be read gives a stride of 0 or no
 * value, so callers must check before they decode a colour.
 */
#include "platform/x11/pixel_format.h"

#include <bit>

#include "model/color_model.h"

namespace tintora {
namespace {

// Rounds to the nearest 8-bit value, so that a 5-bit 16 becomes 132 and full scale stays 255.
std::uint32_t ScaleTo8Bits(std::uint32_t value, int bits) {
  // A channel without bits would make max 0 below and divide by it.
  if (bits <= 0) return 0;
  // The common case, and an area of them has hundreds: no division.
  if (bits == 8) return value;
  // In 64 bits, because a wide channel's value times 255 can overflow 32.
  const std::int64_t max = (std::int64_t{1} << bits) - 1;
  return static_cast<std::uint32_t>(RoundedQuotient(std::int64_t{value} * 255, max));
}

}  // namespace

ColorLayout::ColorLayout(const PixelFormat& format)
    : m_red(channelOf(format.redMask)),
      m_green(channelOf(format.greenMask)),
      m_blue(channelOf(format.blueMask)) {}

ColorLayout::Channel ColorLayout::channelOf(std::uint32_t mask) {
  if (mask == 0) return {};
  // The mask's set bits must be contiguous for the count to be the width: 0x07E0 gives shift 5 and
  // 6 bits.
  return {mask, std::countr_zero(mask), std::popcount(mask)};
}

std::uint32_t ColorLayout::valueOf(const Channel& channel, std::uint32_t pixel) {
  if (channel.mask == 0) return 0;
  return ScaleTo8Bits((pixel & channel.mask) >> channel.shift, channel.bits);
}

std::uint32_t ColorLayout::colorWord(std::uint32_t pixel) const {
  return Rgb(static_cast<int>(valueOf(m_red, pixel)), static_cast<int>(valueOf(m_green, pixel)),
             static_cast<int>(valueOf(m_blue, pixel)));
}

std::optional<std::uint32_t> FirstPixelValue(const PixelFormat& format,
                                             std::span<const std::uint8_t> scanline) {
  if (format.bitsPerPixel % 8 != 0 || format.bitsPerPixel < 8 || format.bitsPerPixel > 32) {
    return std::nullopt;
  }
  const std::size_t bytes = static_cast<std::size_t>(format.bitsPerPixel / 8);
  if (scanline.size() < bytes) return std::nullopt;
  std::uint32_t value = 0;
  for (std::size_t i = 0; i < bytes; ++i) {
    // Takes the most significant byte first in either order: the bytes 34 12 (hex), least
    // significant first, are read from index 1 down and give 0x1234.
    const std::size_t index = format.msbFirst ? i : bytes - 1 - i;
    value = (value << 8) | scanline[index];
  }
  return value;
}

std::size_t ScanlineStride(const PixelFormat& format, int width) {
  if (format.bitsPerPixel % 8 != 0 || format.bitsPerPixel < 8 || format.bitsPerPixel > 32 ||
      format.scanlinePad < 8 || format.scanlinePad % 8 != 0 || width <= 0) {
    return 0;
  }
  const std::size_t pad = static_cast<std::size_t>(format.scanlinePad);
  const std::size_t lineBits = static_cast<std::size_t>(width) * format.bitsPerPixel;
  // Rounds up to whole pads: 3 pixels of 24 bits are 72 bits, padded to 96 with a pad of 32, so 12
  // bytes.
  return (lineBits + pad - 1) / pad * pad / 8;
}

std::optional<std::uint32_t> PixelValueAt(const PixelFormat& format,
                                          std::span<const std::uint8_t> image, int width,
                                          int column, int row) {
  const std::size_t stride = ScanlineStride(format, width);
  // A column past the width would otherwise read padding or the next scanline.
  if (stride == 0 || column < 0 || column >= width || row < 0) return std::nullopt;
  const std::size_t offset = static_cast<std::size_t>(row) * stride +
                             static_cast<std::size_t>(column) * (format.bitsPerPixel / 8);
  // subspan needs an offset within the image; a pixel cut off by its end is refused by
  // FirstPixelValue.
  if (offset >= image.size()) return std::nullopt;
  return FirstPixelValue(format, image.subspan(offset));
}

std::uint32_t ColorWordFromMasks(const PixelFormat& format, std::uint32_t pixel) {
  return ColorLayout(format).colorWord(pixel);
}

std::uint32_t ColorWordFrom16Bit(std::uint16_t red, std::uint16_t green, std::uint16_t blue) {
  return Rgb(static_cast<int>(ScaleTo8Bits(red, 16)), static_cast<int>(ScaleTo8Bits(green, 16)),
             static_cast<int>(ScaleTo8Bits(blue, 16)));
}

}  // namespace tintora

#pragma once

// The colour word, its byte orders and its three notations. No toolkit code lives here.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tintora {

// 0x00BBGGRR: red in the low byte, as the screen and the decimal/hex notations hold it.
using ColorWord = std::uint32_t;
// 0x00RRGGBB: the order of the web notation.
using WebValue = std::uint32_t;

inline constexpr ColorWord kMaxColor = 0xFFFFFF;
// The top of one channel, a byte of the colour word.
inline constexpr int kMaxChannel = 255;

// The colour word of three channels, each 0 to kMaxChannel, and each channel of a word (any
// bits above the blue byte ignored): the one place that knows where each byte sits.
constexpr ColorWord Rgb(int red, int green, int blue) {
  return static_cast<ColorWord>(red) | static_cast<ColorWord>(green) << 8 |
         static_cast<ColorWord>(blue) << 16;
}
constexpr int RedOf(ColorWord color) { return static_cast<int>(color & 0xFFu); }
constexpr int GreenOf(ColorWord color) { return static_cast<int>(color >> 8 & 0xFFu); }
constexpr int BlueOf(ColorWord color) { return static_cast<int>(color >> 16 & 0xFFu); }

// numerator / denominator to the nearest whole number, halves up, for a numerator of 0 or more
// and a positive denominator; exact, where floating point could put a half on either side.
constexpr std::int64_t RoundedQuotient(std::int64_t numerator, std::int64_t denominator) {
  return (2 * numerator + denominator) / (2 * denominator);
}

// Decimal digits of a signed value; a minus sign for negatives, no leading zeros.
std::string FormatDecimal(std::int32_t value);

// The value read as unsigned, upper-case hex digits, zero-padded to at least `digits`.
std::string FormatHex(std::uint32_t value, int digits);

// Leading blanks, one optional sign, then decimal digits or hex digits behind "$", "x" or "0x".
// Fails on anything else, and on values beyond 32 bits (decimal: signed, hex: unsigned, taken
// as its two's-complement pattern).
std::optional<std::int32_t> ParseInteger(std::string_view text);

// Replaces the leftmost occurrence of `pattern`, compared without regard to letter case.
std::string ReplaceFirst(std::string_view text, std::string_view pattern,
                         std::string_view replacement);

WebValue ColorToWebValue(ColorWord color);
ColorWord WebValueToColor(WebValue web);

// The texts of a colour word (0 to kMaxColor).
std::string DecimalText(ColorWord color);
std::string HexText(ColorWord color);
std::string WebText(ColorWord color);

// A typed decimal text as a colour word: the integer parse limited to 0..kMaxColor.
std::optional<ColorWord> ParseDecimalNotation(std::string_view text);

// The two notations shown in masked fields: a literal prefix and six hex digits in the
// notation's own byte order.
struct MaskedNotation {
  std::string_view prefix;
  std::uint32_t (*toColor)(std::uint32_t value);
  std::uint32_t (*fromColor)(ColorWord color);

  // The value of a display text (prefix, six characters, blanks in empty positions). Only the
  // first blank reads as 0, so two empty positions fail.
  std::optional<std::int32_t> parse(std::string_view displayText) const;
  // The canonical text of a value in this notation's byte order.
  std::string text(std::uint32_t value) const;
  std::string textOfColor(ColorWord color) const { return text(fromColor(color)); }
};

extern const MaskedNotation kHexNotation;
extern const MaskedNotation kWebNotation;

}  // namespace tintora

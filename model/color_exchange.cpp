#include "model/color_exchange.h"

#include <algorithm>

namespace tintora {

namespace {

// The digit positions after a masked notation's prefix.
constexpr std::size_t kMaskedPositions = 6;

struct Channels {
  int red;
  int green;
  int blue;
};

Channels ChannelsOf(ColorWord color) {
  return {static_cast<int>(color & 0xFFu), static_cast<int>((color >> 8) & 0xFFu),
          static_cast<int>((color >> 16) & 0xFFu)};
}

// numerator / denominator, both positive or the numerator 0, to the nearest whole number with
// halves up; exact, where floating point could put a half on either side.
int RoundedQuotient(int numerator, int denominator) {
  return (2 * numerator + denominator) / (2 * denominator);
}

bool EqualIgnoringCase(std::string_view a, std::string_view b) {
  auto lower = [](char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; };
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                            [&](char x, char y) { return lower(x) == lower(y); });
}

bool HasShapeOf(std::string_view text, const MaskedNotation& notation) {
  return text.size() == notation.prefix.size() + kMaskedPositions &&
         EqualIgnoringCase(text.substr(0, notation.prefix.size()), notation.prefix);
}

}  // namespace

std::string RgbFunctionText(ColorWord color) {
  const auto [red, green, blue] = ChannelsOf(color);
  return "rgb(" + std::to_string(red) + ", " + std::to_string(green) + ", " + std::to_string(blue) +
         ")";
}

std::string HslFunctionText(ColorWord color) {
  const auto [red, green, blue] = ChannelsOf(color);
  const int high = std::max({red, green, blue});
  const int low = std::min({red, green, blue});
  const int range = high - low;
  const int sum = high + low;
  const int lightness = RoundedQuotient(100 * sum, 2 * kMaxChannel);
  int hue = 0;
  int saturation = 0;
  if (range > 0) {
    saturation = RoundedQuotient(100 * range, sum <= kMaxChannel ? sum : 2 * kMaxChannel - sum);
    // The hue in degrees times the range: 60 degrees per sector of the hexcone, counted from the
    // sector of the strongest channel.
    int degrees = 0;
    if (high == red) {
      degrees = 60 * (green - blue);
    } else if (high == green) {
      degrees = 60 * (blue - red) + 120 * range;
    } else {
      degrees = 60 * (red - green) + 240 * range;
    }
    if (degrees < 0) degrees += 360 * range;
    hue = RoundedQuotient(degrees, range) % 360;
  }
  return "hsl(" + std::to_string(hue) + ", " + std::to_string(saturation) + "%, " +
         std::to_string(lightness) + "%)";
}

std::vector<std::string> CopyAsTexts(ColorWord color) {
  return {WebText(color), RgbFunctionText(color), HslFunctionText(color), HexText(color),
          DecimalText(color)};
}

std::optional<ColorWord> ParseDroppedText(std::string_view text) {
  for (const MaskedNotation* notation : {&kWebNotation, &kHexNotation}) {
    if (!HasShapeOf(text, *notation)) continue;
    const auto value = notation->parse(text);
    if (!value) return std::nullopt;
    return notation->toColor(static_cast<std::uint32_t>(*value));
  }
  return ParseDecimalNotation(text);
}

}  // namespace tintora

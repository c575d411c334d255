/*
 * Turns a colour word into the texts it is copied as, and a dropped text back into a colour. The
 * rgb() and hsl() texts come from whole-number arithmetic on the channels. The display-p3 and
 * oklch() texts share one path in floating point: channels to linear light, to XYZ, through the
 * target's matrices, and last to trimmed decimals. Parsing goes the other way by choosing a
 * notation from the text's shape and leaving the digits to that notation's own parser. Nothing
 * here keeps state between calls.
 */
#include "model/color_exchange.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <numbers>

namespace tintora {

namespace {

// The digit positions after a masked notation's prefix.
constexpr std::size_t kMaskedPositions = 6;

bool EqualIgnoringCase(std::string_view a, std::string_view b) {
  // Folds ASCII letters only, so the result doesn't depend on the locale and other bytes must
  // match exactly.
  auto lower = [](char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; };
  // The sizes are compared first because std::equal reads as many characters from b as a has.
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                            [&](char x, char y) { return lower(x) == lower(y); });
}

// Checks length and prefix only; whatever stands in the six positions is left to the notation's
// parse.
bool HasShapeOf(std::string_view text, const MaskedNotation& notation) {
  return text.size() == notation.prefix.size() + kMaskedPositions &&
         EqualIgnoringCase(text.substr(0, notation.prefix.size()), notation.prefix);
}

using Vector3 = std::array<double, 3>;
using Matrix3 = std::array<Vector3, 3>;

Vector3 Times(const Matrix3& m, const Vector3& v) {
  return {m[0][0] * v[0] + m[0][1] * v[1] + m[0][2] * v[2],
          m[1][0] * v[0] + m[1][1] * v[1] + m[1][2] * v[2],
          m[2][0] * v[0] + m[2][1] * v[1] + m[2][2] * v[2]};
}

// CSS Color 4's matrices, as its sample code writes them: linear sRGB to XYZ (D65), XYZ to linear
// Display P3, and XYZ to OKLab's cone responses and from their cube roots to OKLab.
constexpr Matrix3 kLinearSrgbToXyz = {{
    {506752.0 / 1228815, 87881.0 / 245763, 12673.0 / 70218},
    {87098.0 / 409605, 175762.0 / 245763, 12673.0 / 175545},
    {7918.0 / 409605, 87881.0 / 737289, 1001167.0 / 1053270},
}};
constexpr Matrix3 kXyzToLinearP3 = {{
    {446124.0 / 178915, -333277.0 / 357830, -72051.0 / 178915},
    {-14852.0 / 17905, 63121.0 / 35810, 423.0 / 17905},
    {11844.0 / 330415, -50337.0 / 660830, 316169.0 / 330415},
}};
constexpr Matrix3 kXyzToLms = {{
    {0.8190224379967030, 0.3619062600528904, -0.1288737815209879},
    {0.0329836539323885, 0.9292868615863434, 0.0361446663506424},
    {0.0481771893596242, 0.2642395317527308, 0.6335478284694309},
}};
// The first row sums to 1 and the other two to 0, within rounding, so three equal cube roots, as a
// grey gives, end with almost no chroma.
constexpr Matrix3 kLmsToOklab = {{
    {0.2104542683093140, 0.7936177747023054, -0.0040720430116193},
    {1.9779985324311684, -2.4285922420485799, 0.4505937096174110},
    {0.0259040424655478, 0.7827717124575296, -0.8086757549230774},
}};

// sRGB's transfer curve, which Display P3 shares, both ways, sign kept.
double Linear(double encoded) {
  // The curve works on the magnitude because std::pow of a negative base with a fractional
  // exponent is NaN; copysign puts the sign back.
  const double magnitude = std::abs(encoded);
  const double linear =
      magnitude <= 0.04045 ? magnitude / 12.92 : std::pow((magnitude + 0.055) / 1.055, 2.4);
  return std::copysign(linear, encoded);
}

double Encoded(double linear) {
  const double magnitude = std::abs(linear);
  const double encoded =
      magnitude <= 0.0031308 ? 12.92 * magnitude : 1.055 * std::pow(magnitude, 1 / 2.4) - 0.055;
  return std::copysign(encoded, linear);
}

Vector3 Xyz(ColorWord color) {
  const int red = RedOf(color), green = GreenOf(color), blue = BlueOf(color);
  return Times(kLinearSrgbToXyz,
               {Linear(red / double{kMaxChannel}), Linear(green / double{kMaxChannel}),
                Linear(blue / double{kMaxChannel})});
}

// value with at most `decimals` decimals, trailing zeros and a lone point dropped; never "-0".
// Written without the C locale, which the application sets to the user's decimal comma.
std::string Decimal(double value, int decimals) {
  std::array<char, 32> buffer{};
  const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                    std::chars_format::fixed, decimals);
  std::string text(buffer.data(), result.ptr);
  // Zeros are stripped only behind a point, or "100" would become "1". With four decimals,
  // "0.5000" becomes "0.5", and "1.0000" becomes "1." and then "1".
  if (text.find('.') != std::string::npos) {
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.') text.pop_back();
  }
  // A tiny negative value prints as "-0.0000", which the trimming above has cut to "-0".
  if (text == "-0") text = "0";
  return text;
}

}  // namespace

std::string DisplayP3Text(ColorWord color) {
  // The matrices hold for linear light only, so the transfer curve is applied after them, once per
  // channel.
  const Vector3 linear = Times(kXyzToLinearP3, Xyz(color));
  return "color(display-p3 " + Decimal(Encoded(linear[0]), 4) + " " +
         Decimal(Encoded(linear[1]), 4) + " " + Decimal(Encoded(linear[2]), 4) + ")";
}

std::string OklchText(ColorWord color) {
  Vector3 lms = Times(kXyzToLms, Xyz(color));
  for (double& response : lms) response = std::cbrt(response);
  const Vector3 lab = Times(kLmsToOklab, lms);
  const double chroma = std::hypot(lab[1], lab[2]);
  const std::string chromaText = Decimal(chroma, 4);
  std::string hueText = "0";
  // Tests the rounded text, not the number: a grey's leftover chroma from rounding would otherwise
  // give an arbitrary angle.
  if (chromaText != "0") {
    double hue = std::atan2(lab[2], lab[1]) * 180 / std::numbers::pi;
    // atan2 gives -180 to 180 degrees, so -30 becomes 330.
    if (hue < 0) hue += 360;
    hueText = Decimal(hue, 2);
    // A hue of 359.996 rounds to "360.00", trimmed to "360", the same angle as 0.
    if (hueText == "360") hueText = "0";
  }
  return "oklch(" + Decimal(lab[0] * 100, 2) + "% " + chromaText + " " + hueText + ")";
}

std::string RgbFunctionText(ColorWord color) {
  const int red = RedOf(color), green = GreenOf(color), blue = BlueOf(color);
  return "rgb(" + std::to_string(red) + ", " + std::to_string(green) + ", " + std::to_string(blue) +
         ")";
}

std::string HslFunctionText(ColorWord color) {
  const int red = RedOf(color), green = GreenOf(color), blue = BlueOf(color);
  const int high = std::max({red, green, blue});
  const int low = std::min({red, green, blue});
  const int range = high - low;
  const int sum = high + low;
  // Lightness is half of sum over 255, so as a percentage it is 100 * sum / 510.
  const int lightness = static_cast<int>(RoundedQuotient(100 * sum, 2 * kMaxChannel));
  int hue = 0;
  int saturation = 0;
  // A range above 0 also keeps both divisors below from being 0: black has sum 0 and white 510,
  // and both are greys.
  if (range > 0) {
    saturation = static_cast<int>(
        RoundedQuotient(100 * range, sum <= kMaxChannel ? sum : 2 * kMaxChannel - sum));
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
    // Made non-negative before the division: for 255, 0, 128, -7680 + 91800 = 84120, and over 255
    // that rounds to 330.
    if (degrees < 0) degrees += 360 * range;
    // The remainder turns a hue rounded up to 360 into 0, as for 255, 0, 1, where 91740 / 255 is
    // 359.76.
    hue = static_cast<int>(RoundedQuotient(degrees, range) % 360);
  }
  return "hsl(" + std::to_string(hue) + ", " + std::to_string(saturation) + "%, " +
         std::to_string(lightness) + "%)";
}

std::vector<std::string> CopyAsTexts(ColorWord color) {
  return {WebText(color),   RgbFunctionText(color), HslFunctionText(color), DisplayP3Text(color),
          OklchText(color), HexText(color),         DecimalText(color)};
}

std::optional<ColorWord> ParseDroppedText(std::string_view text) {
  for (const MaskedNotation* notation : {&kWebNotation, &kHexNotation}) {
    if (!HasShapeOf(text, *notation)) continue;
    const auto value = notation->parse(text);
    // A text with a notation's shape is refused here if its digits fail, and never tried as a
    // decimal.
    if (!value) return std::nullopt;
    return notation->toColor(static_cast<std::uint32_t>(*value));
  }
  return ParseDecimalNotation(text);
}

}  // namespace tintora

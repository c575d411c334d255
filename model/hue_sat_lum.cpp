#include "model/hue_sat_lum.h"

#include <algorithm>
#include <cstdint>

namespace tintora {

namespace {

// Hue steps in one sixth of the turn, between one primary and the next secondary.
constexpr int kHueSector = kHueTurn / 6;

int Hue(int r, int g, int b, int max, int delta) {
  // The hue in sixthsTimesDelta of the turn is sector + (rising - falling) / delta, taken over the
  // dominant channel; kept as a fraction over delta so that only the final step rounds.
  int sixthsTimesDelta;
  if (max == r) {
    sixthsTimesDelta = g - b;
  } else if (max == g) {
    sixthsTimesDelta = 2 * delta + (b - r);
  } else {
    sixthsTimesDelta = 4 * delta + (r - g);
  }
  std::int64_t steps = static_cast<std::int64_t>(kHueSector) * sixthsTimesDelta;
  if (steps < 0) steps += static_cast<std::int64_t>(kHueTurn) * delta;
  return WrapHue(static_cast<int>(RoundedQuotient(steps, delta)));
}

// One channel of the HSL inverse, for a hue already shifted to that channel. m1 and m2 are the
// lowest and highest channel levels in units of 1 / (kMaxSat * kMaxLum); the result rounds
// from there to 0..kMaxChannel.
int Channel(std::int64_t m1, std::int64_t m2, int hue) {
  hue = WrapHue(hue);
  // The level in units of 1 / (kMaxSat * kMaxLum * kHueSector).
  std::int64_t level;
  if (hue < kHueSector) {
    level = kHueSector * m1 + (m2 - m1) * hue;
  } else if (hue < 3 * kHueSector) {
    level = kHueSector * m2;
  } else if (hue < 4 * kHueSector) {
    level = kHueSector * m1 + (m2 - m1) * (4 * kHueSector - hue);
  } else {
    level = kHueSector * m1;
  }
  const std::int64_t unit = static_cast<std::int64_t>(kMaxSat) * kMaxLum * kHueSector;
  const std::int64_t value = RoundedQuotient(std::max<std::int64_t>(level, 0) * kMaxChannel, unit);
  return static_cast<int>(std::clamp<std::int64_t>(value, 0, kMaxChannel));
}

}  // namespace

int WrapHue(int hue) {
  hue %= kHueTurn;
  return hue < 0 ? hue + kHueTurn : hue;
}

HueSatLum ToHueSatLum(ColorWord color, int previousHue) {
  const int r = RedOf(color), g = GreenOf(color), b = BlueOf(color);
  const int max = std::max({r, g, b});
  const int min = std::min({r, g, b});
  const int sum = max + min;
  const int delta = max - min;

  HueSatLum hsl;
  hsl.lum =
      static_cast<int>(RoundedQuotient(static_cast<std::int64_t>(sum) * kMaxLum, 2 * kMaxChannel));
  if (delta == 0) {
    hsl.sat = 0;
    hsl.hue = WrapHue(previousHue);
    return hsl;
  }
  // Saturation is the spread relative to how far the lightness leaves room for it.
  const int room = sum <= kMaxChannel ? sum : 2 * kMaxChannel - sum;
  hsl.sat = static_cast<int>(RoundedQuotient(static_cast<std::int64_t>(delta) * kMaxSat, room));
  hsl.hue = Hue(r, g, b, max, delta);
  return hsl;
}

ColorWord FromHueSatLum(HueSatLum hsl) {
  const std::int64_t sat = std::clamp(hsl.sat, 0, kMaxSat);
  const std::int64_t lum = std::clamp(hsl.lum, 0, kMaxLum);
  // Highest and lowest channel levels, in units of 1 / (kMaxSat * kMaxLum).
  const std::int64_t m2 =
      lum * 2 <= kMaxLum ? lum * (kMaxSat + sat) : lum * kMaxSat + sat * kMaxLum - lum * sat;
  const std::int64_t m1 = 2 * lum * kMaxSat - m2;
  const int hue = WrapHue(hsl.hue);
  return Rgb(Channel(m1, m2, hue + 2 * kHueSector), Channel(m1, m2, hue),
             Channel(m1, m2, hue - 2 * kHueSector));
}

}  // namespace tintora

#pragma once

// Hue, saturation and luminance on the scale of the classic colour dialog's spin boxes.

#include "model/color_model.h"

namespace tintora {

// A full turn of hue is kHueTurn steps, so kHueTurn itself is hue 0 again.
inline constexpr int kHueTurn = 240;
inline constexpr int kMaxHue = kHueTurn - 1;
inline constexpr int kMaxSat = 240;
inline constexpr int kMaxLum = 240;

struct HueSatLum {
  int hue = 0;  // 0..kMaxHue
  int sat = 0;  // 0..kMaxSat
  int lum = 0;  // 0..kMaxLum
  friend bool operator==(const HueSatLum&, const HueSatLum&) = default;
};

// The HSL components of the colour, each rounded to the nearest step. A grey has no hue of its
// own; it keeps `previousHue` (wrapped into 0..kMaxHue) so that an editor does not jump to red
// when the user drags the saturation to 0 and back.
HueSatLum ToHueSatLum(ColorWord color, int previousHue);

// The colour of the components, each channel rounded to the nearest step. Hue wraps around the
// turn; saturation and luminance are clamped to their ranges. Saturation 0 is the grey of the
// luminance, whatever the hue.
ColorWord FromHueSatLum(HueSatLum hsl);

// The hue brought into 0..kMaxHue by whole turns, negatives included.
int WrapHue(int hue);

}  // namespace tintora

#pragma once

// Colour values for the model's and the dialog's tables of cases.

#include <ostream>

#include "model/color_model.h"
#include "model/hue_sat_lum.h"

namespace tintora {

// Found by GoogleTest's printing of failed expectations.
inline std::ostream& operator<<(std::ostream& out, const HueSatLum& hsl) {
  return out << "{hue " << hsl.hue << ", sat " << hsl.sat << ", lum " << hsl.lum << '}';
}

namespace test {

// A colour word from its channels, red lowest.
constexpr ColorWord Rgb(int r, int g, int b) {
  return static_cast<ColorWord>(r) | static_cast<ColorWord>(g) << 8 |
         static_cast<ColorWord>(b) << 16;
}

}  // namespace test
}  // namespace tintora

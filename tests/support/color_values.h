#pragma once

// What the model's and the dialog's tables of cases share: the model's colour words (Rgb) and
// hue/sat/lum printed in failed expectations.

#include <ostream>

#include "model/color_model.h"
#include "model/hue_sat_lum.h"

namespace tintora {

// Found by GoogleTest's printing of failed expectations.
inline std::ostream& operator<<(std::ostream& out, const HueSatLum& hsl) {
  return out << "{hue " << hsl.hue << ", sat " << hsl.sat << ", lum " << hsl.lum << '}';
}

}  // namespace tintora

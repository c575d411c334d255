#pragma once

#include <cstdint>

#include "model/color_model.h"

namespace tintora {

// a * b / c rounded to nearest, for the non-negative values that map the editor's scales onto
// pixels and back.
constexpr int ScaleRounded(int a, int b, int c) {
  return c == 0 ? 0 : static_cast<int>(RoundedQuotient(std::int64_t{a} * b, c));
}

}  // namespace tintora

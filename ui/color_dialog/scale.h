#pragma once

namespace tintora {

// a * b / c rounded to nearest, for the non-negative values that map the editor's scales onto
// pixels and back.
constexpr int ScaleRounded(int a, int b, int c) { return c == 0 ? 0 : (2 * a * b + c) / (2 * c); }

}  // namespace tintora

#pragma once

// Colours leaving the program as the texts other programs paste, and entering it as dropped text.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/color_model.h"

namespace tintora {

// "rgb(r, g, b)", each channel 0 to 255, as CSS writes it.
std::string RgbFunctionText(ColorWord color);

// "hsl(h, s%, l%)" from the exact HSL of the channels, rounded as CSS rounds: to the nearest whole
// number, halves up; hue in degrees 0 to 359 (a hue that rounds to 360 is 0), a grey's hue 0.
std::string HslFunctionText(ColorWord color);

// "color(display-p3 r g b)": the sRGB colour in Display P3 by CSS Color 4's matrices, each channel
// 0 to 1 with four decimals, trailing zeros dropped.
std::string DisplayP3Text(ColorWord color);

// "oklch(L% C H)": the sRGB colour in OKLCh by CSS Color 4's matrices; lightness a percentage with
// two decimals, chroma with four, hue in degrees 0 to 360 (exclusive) with two, trailing zeros
// dropped, and a hue that has no say (no chroma at four decimals) written as 0.
std::string OklchText(ColorWord color);

// The texts a colour is copied as, in the order offered: web, rgb(), hsl(), color(display-p3),
// oklch(), hex, decimal.
std::vector<std::string> CopyAsTexts(ColorWord color);

// A dropped text as a colour: the web or hex notation when the text has its shape (its prefix and
// six positions), read as that field reads its display text; any other text by the decimal field's
// parse. Nothing for a text none of them takes.
std::optional<ColorWord> ParseDroppedText(std::string_view text);

}  // namespace tintora

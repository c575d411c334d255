#pragma once

#include "model/color_model.h"

class QPainter;
class QPalette;
class QRect;

namespace tintora {

// How a swatch is framed.
enum class SwatchFrame {
  // A flat two-line edge in the palette's greys, inside the rectangle: the big swatch and the
  // colour dialog's cells.
  kBevel,
  // One line on the rectangle's edge by SwatchBorderColor: the colour list's rows.
  kContrastLine,
};

// The colour list's border rule: black around a swatch with any channel above 192, so that light
// colours stand out from the background; white around a swatch drawn selected, against the
// highlight; otherwise the swatch's own colour, which draws no visible border.
ColorWord SwatchBorderColor(ColorWord color, bool selected);

// The one routine that draws a colour swatch: fills rect with color and frames it.
void PaintSwatch(QPainter& painter, const QRect& rect, ColorWord color, SwatchFrame frame,
                 const QPalette& palette, bool selected = false);

}  // namespace tintora

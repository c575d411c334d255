#include "ui/controls/qt_color.h"

namespace tintora {

QColor ToQColor(ColorWord color) {
  return QColor(static_cast<int>(color & 0xFF), static_cast<int>((color >> 8) & 0xFF),
                static_cast<int>((color >> 16) & 0xFF));
}

ColorWord ColorWordOf(const QColor& color) {
  const QColor rgb = color.toRgb();
  return static_cast<ColorWord>(rgb.red()) | (static_cast<ColorWord>(rgb.green()) << 8) |
         (static_cast<ColorWord>(rgb.blue()) << 16);
}

}  // namespace tintora

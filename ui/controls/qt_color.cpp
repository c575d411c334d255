/*
 * Converts between colour words and QColor by channel; the way back drops any alpha.
 */
#include "ui/controls/qt_color.h"

namespace tintora {

QColor ToQColor(ColorWord color) { return QColor(RedOf(color), GreenOf(color), BlueOf(color)); }

ColorWord ColorWordOf(const QColor& color) {
  const QColor rgb = color.toRgb();
  return Rgb(rgb.red(), rgb.green(), rgb.blue());
}

}  // namespace tintora

#pragma once

#include <QColor>

#include "model/color_model.h"

namespace tintora {

// A colour word 0x00BBGGRR as Qt's colour, and back: the one place where the two byte orders meet.
QColor ToQColor(ColorWord color);
// Any colour Qt holds, RGB, HSV, HSL or CMYK, as the colour word of its RGB form.
ColorWord ColorWordOf(const QColor& color);

}  // namespace tintora

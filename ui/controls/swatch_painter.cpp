#include "ui/controls/swatch_painter.h"

#include <QPainter>
#include <QPalette>
#include <QRect>

#include "ui/controls/qt_color.h"

namespace tintora {
namespace {

// One line of a frame along the inside of r, as fills rather than a pen: a pen straddles the
// pixels it is centred on at a scale factor, while a fill keeps to whole device pixels, so the
// lines and the fill inside them tile the swatch at any scale. The top-right and bottom-left
// corners go to the bottom-right colour.
void PaintFrameLine(QPainter& painter, const QRect& r, const QColor& topLeft,
                    const QColor& bottomRight) {
  painter.fillRect(QRect(r.left(), r.top(), r.width() - 1, 1), topLeft);
  painter.fillRect(QRect(r.left(), r.top(), 1, r.height() - 1), topLeft);
  painter.fillRect(QRect(r.left(), r.bottom(), r.width(), 1), bottomRight);
  painter.fillRect(QRect(r.right(), r.top(), 1, r.height()), bottomRight);
}

void PaintBevel(QPainter& painter, const QRect& rect, const QPalette& palette) {
  // The outer line lowered, the inner one raised.
  const QColor shadow = palette.color(QPalette::Active, QPalette::Mid);
  const QColor light = palette.color(QPalette::Active, QPalette::Light);
  PaintFrameLine(painter, rect, shadow, light);
  PaintFrameLine(painter, rect.adjusted(1, 1, -1, -1), light, shadow);
}

}  // namespace

ColorWord SwatchBorderColor(ColorWord color, bool selected) {
  for (int channel : {RedOf(color), GreenOf(color), BlueOf(color)}) {
    if (channel > 192) return 0x000000;
  }
  return selected ? kMaxColor : (color & kMaxColor);
}

void PaintSwatch(QPainter& painter, const QRect& rect, ColorWord color, SwatchFrame frame,
                 const QPalette& palette, bool selected) {
  painter.save();
  switch (frame) {
    case SwatchFrame::kBevel:
      PaintBevel(painter, rect, palette);
      painter.fillRect(rect.adjusted(2, 2, -2, -2), ToQColor(color));
      break;
    case SwatchFrame::kContrastLine:
      // Two fills rather than a pen, which straddles the edge on a scaled screen: the line
      // keeps to the edge's own pixels at any scale.
      painter.fillRect(rect, ToQColor(SwatchBorderColor(color, selected)));
      painter.fillRect(rect.adjusted(1, 1, -1, -1), ToQColor(color));
      break;
  }
  painter.restore();
}

}  // namespace tintora

#include "ui/controls/swatch_painter.h"

#include <QPainter>
#include <QPalette>
#include <QRect>

namespace tintora {
namespace {

void PaintBevel(QPainter& painter, const QRect& rect, const QPalette& palette) {
  const QRect outer = rect.adjusted(0, 0, -1, -1);
  const QRect inner = outer.adjusted(1, 1, -1, -1);
  // The outer line lowered, the inner one raised.
  const QColor shadow = palette.color(QPalette::Active, QPalette::Mid);
  const QColor light = palette.color(QPalette::Active, QPalette::Light);
  auto frame = [&painter](const QRect& r, const QColor& topLeft, const QColor& bottomRight) {
    painter.setPen(topLeft);
    painter.drawLine(r.topLeft(), r.topRight());
    painter.drawLine(r.topLeft(), r.bottomLeft());
    painter.setPen(bottomRight);
    painter.drawLine(r.bottomLeft(), r.bottomRight());
    painter.drawLine(r.topRight(), r.bottomRight());
  };
  frame(outer, shadow, light);
  frame(inner, light, shadow);
}

}  // namespace

QColor ToQColor(ColorWord color) {
  return QColor(static_cast<int>(color & 0xFF), static_cast<int>((color >> 8) & 0xFF),
                static_cast<int>((color >> 16) & 0xFF));
}

ColorWord SwatchBorderColor(ColorWord color, bool selected) {
  for (int shift : {0, 8, 16}) {
    if (((color >> shift) & 0xFF) > 192) return 0x000000;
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

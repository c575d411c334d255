#include "ui/controls/color_swatch.h"

#include <QPainter>

namespace tintora {

ColorSwatch::ColorSwatch(QWidget* parent) : QWidget(parent) { setFocusPolicy(Qt::NoFocus); }

void ColorSwatch::setColor(ColorWord color) {
  color &= kMaxColor;
  if (color == m_color) return;
  m_color = color;
  update();
}

void ColorSwatch::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const QRect outer = rect().adjusted(0, 0, -1, -1);
  const QRect inner = outer.adjusted(1, 1, -1, -1);
  // A flat edge: the outer line lowered, the inner one raised, both in the frame's grey.
  const QColor shadow = palette().color(QPalette::Active, QPalette::Mid);
  const QColor light = palette().color(QPalette::Active, QPalette::Light);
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
  painter.fillRect(rect().adjusted(2, 2, -2, -2), ToQColor(m_color));
}

QColor ToQColor(ColorWord color) {
  return QColor(static_cast<int>(color & 0xFF), static_cast<int>((color >> 8) & 0xFF),
                static_cast<int>((color >> 16) & 0xFF));
}

}  // namespace tintora

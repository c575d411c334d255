#include "ui/controls/color_swatch.h"

#include <QPainter>

#include "ui/controls/swatch_painter.h"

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
  PaintSwatch(painter, rect(), m_color, SwatchFrame::kBevel, palette());
}

}  // namespace tintora

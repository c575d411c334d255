#include "ui/controls/color_swatch.h"

#include <QPainter>

#include "ui/controls/swatch_painter.h"

namespace tintora {

ColorSwatch::ColorSwatch(QWidget* parent) : QWidget(parent) {
  setFocusPolicy(Qt::NoFocus);
  setAccessibleName(tr("Current colour"));
  describeColor();
}

void ColorSwatch::describeColor() {
  // Screen readers say what the swatch shows, in the notation designers read.
  setAccessibleDescription(QString::fromStdString(WebText(m_color)));
}

void ColorSwatch::setColor(ColorWord color) {
  color &= kMaxColor;
  if (color == m_color) return;
  m_color = color;
  describeColor();
  update();
}

void ColorSwatch::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  PaintSwatch(painter, rect(), m_color, SwatchFrame::kBevel, palette());
}

}  // namespace tintora

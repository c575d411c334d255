/*
 * Lets the user choose hue and saturation together on a two-dimensional colour field. Mouse
 * positions go through hueSatAt and arrow keys through step, and both end in pickHueSat, which
 * stores the clamped pair and then emits hueSatPicked. setHueSat on its own stores, announces and
 * repaints without that signal, so a program write is not reported as a pick. Painting and hit
 * testing share fieldRect, which keeps the cross-hair and the mouse in agreement.
 */
#include "ui/color_dialog/hue_sat_field.h"

#include <qdrawutil.h>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionFocusRect>
#include <algorithm>

#include "model/hue_sat_lum.h"
#include "ui/color_dialog/color_dialog_accessible.h"
#include "ui/color_dialog/scale.h"
#include "ui/controls/qt_color.h"

namespace tintora {
namespace {

constexpr int kMiddleLum = 120;
constexpr QSize kFieldSize{176, 188};
// The sunken frame around the field.
constexpr int kFrame = 2;

}  // namespace

HueSatField::HueSatField(QWidget* parent) : QWidget(parent) {
  InstallColorDialogAccessibles();
  setFocusPolicy(Qt::StrongFocus);
  setFixedSize(sizeHint());
  setAccessibleName(tr("Hue and saturation"));
}

QSize HueSatField::sizeHint() const { return kFieldSize + QSize(2 * kFrame, 2 * kFrame); }

QRect HueSatField::fieldRect() const { return rect().adjusted(kFrame, kFrame, -kFrame, -kFrame); }

void HueSatField::setHueSat(int hue, int sat) {
  // Clamped before the comparison, so an arrow key pressed at an edge counts as no change and is
  // neither announced nor repainted.
  hue = std::clamp(hue, 0, kMaxHue);
  sat = std::clamp(sat, 0, kMaxSat);
  if (hue == m_hue && sat == m_sat) return;
  m_hue = hue;
  m_sat = sat;
  AnnounceValue(this, m_hue, valueText());
  update();
}

QString HueSatField::valueText() const { return tr("Hue %1, saturation %2").arg(m_hue).arg(m_sat); }

// Scaling to width - 1 and height - 1 puts the ends of each range on the outermost pixels: hue 0
// gives x = 2 and kMaxHue gives x = 2 + 175 = 177. Saturation is inverted because y grows
// downwards.
QPoint HueSatField::pointOf(int hue, int sat) const {
  const QRect field = fieldRect();
  return QPoint(field.left() + ScaleRounded(hue, field.width() - 1, kMaxHue),
                field.top() + ScaleRounded(kMaxSat - sat, field.height() - 1, kMaxSat));
}

std::pair<int, int> HueSatField::hueSatAt(const QPoint& point) const {
  const QRect field = fieldRect();
  // A point outside the field counts as the nearest edge, so a drag may run past the border.
  const int x = std::clamp(point.x() - field.left(), 0, field.width() - 1);
  const int y = std::clamp(point.y() - field.top(), 0, field.height() - 1);
  return {ScaleRounded(x, kMaxHue, field.width() - 1),
          kMaxSat - ScaleRounded(y, kMaxSat, field.height() - 1)};
}

void HueSatField::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const QRect field = fieldRect();
  // Drawn once per device pixel ratio, in device pixels, so that it stays sharp when scaled.
  const qreal ratio = devicePixelRatioF();
  const QSize pixels = (QSizeF(field.size()) * ratio).toSize();
  // The picture depends on neither m_hue nor m_sat, so only a new pixel size calls for a redraw:
  // at a ratio of 1.5, 176 x 188 becomes 264 x 282.
  if (m_image.size() != pixels) {
    m_image = QImage(pixels, QImage::Format_RGB32);
    for (int y = 0; y < pixels.height(); ++y) {
      const int sat = kMaxSat - ScaleRounded(y, kMaxSat, pixels.height() - 1);
      auto* line = reinterpret_cast<QRgb*>(m_image.scanLine(y));
      for (int x = 0; x < pixels.width(); ++x) {
        const int hue = ScaleRounded(x, kMaxHue, pixels.width() - 1);
        line[x] = ToQColor(FromHueSatLum({hue, sat, kMiddleLum})).rgb();
      }
    }
    // Makes drawImage lay the image out at the field's logical size instead of enlarging it by the
    // ratio.
    m_image.setDevicePixelRatio(ratio);
  }
  qDrawShadePanel(&painter, rect(), palette(), true, kFrame);
  painter.drawImage(field.topLeft(), m_image);
  // The cross-hair: four short black arms around an open centre.
  painter.setClipRect(field);
  painter.setPen(QPen(Qt::black, 3));
  // Near an edge the clip cuts the arms off at the frame: at hue 0 the centre is x = 2 and the
  // left arm would reach x = -8.
  const QPoint c = pointOf(m_hue, m_sat);
  painter.drawLine(c + QPoint(-10, 0), c + QPoint(-4, 0));
  painter.drawLine(c + QPoint(4, 0), c + QPoint(10, 0));
  painter.drawLine(c + QPoint(0, -10), c + QPoint(0, -4));
  painter.drawLine(c + QPoint(0, 4), c + QPoint(0, 10));
  if (hasFocus()) {
    // The focus rectangle runs around the whole widget, outside the clip set for the cross-hair.
    painter.setClipping(false);
    QStyleOptionFocusRect option;
    option.initFrom(this);
    option.rect = rect();
    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, this);
  }
}

void HueSatField::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) pick(event->position().toPoint());
}

void HueSatField::mouseMoveEvent(QMouseEvent* event) {
  // Move events carry no button of their own, so the held buttons are tested instead.
  if (event->buttons() & Qt::LeftButton) pick(event->position().toPoint());
}

void HueSatField::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Left:
      step(-1, 0);
      break;
    case Qt::Key_Right:
      step(1, 0);
      break;
    case Qt::Key_Up:
      step(0, 1);
      break;
    case Qt::Key_Down:
      step(0, -1);
      break;
    default:
      QWidget::keyPressEvent(event);
  }
}

void HueSatField::pick(const QPoint& point) {
  const auto [hue, sat] = hueSatAt(point);
  pickHueSat(hue, sat);
}

void HueSatField::step(int hueStep, int satStep) { pickHueSat(m_hue + hueStep, m_sat + satStep); }

// Emits the stored values, not the arguments, so listeners get the clamped pair; it emits even
// when nothing changed.
void HueSatField::pickHueSat(int hue, int sat) {
  setHueSat(hue, sat);
  emit hueSatPicked(m_hue, m_sat);
}

}  // namespace tintora

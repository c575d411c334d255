/*
 * Lets the user choose a luminance on a vertical bar shaded in the current hue and saturation.
 * Mouse rows are turned into luminances by lumAt, keys add to or subtract from m_lum, and both go
 * through pick, which calls setLum and then emits lumPicked. setHueSat and setLum change what is
 * shown without emitting, so they suit program writes. barRect is the common geometry for
 * painting, rowOf and lumAt.
 */
#include "ui/color_dialog/luminance_bar.h"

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

constexpr int kBarWidth = 12;
constexpr int kArrowWidth = 10;
constexpr int kHeight = 192;
// Room above and below the bar for the arrow's point at either end.
constexpr int kEndRoom = 5;
constexpr int kFrame = 2;

}  // namespace

LuminanceBar::LuminanceBar(QWidget* parent) : QWidget(parent) {
  InstallColorDialogAccessibles();
  setFocusPolicy(Qt::StrongFocus);
  setFixedSize(sizeHint());
  // Not "Luminance" alone, which some languages also call the spin box beside it.
  setAccessibleName(tr("Luminance bar"));
}

// Across: bar 12, frame 4, gap 2 and arrow 10 make 28. Down: 192 plus 5 at each end makes 202.
QSize LuminanceBar::sizeHint() const {
  return QSize(kBarWidth + 2 * kFrame + 2 + kArrowWidth, kHeight + 2 * kEndRoom);
}

// The inside of the frame, 188 rows from y = 7 to y = 194; the frame itself is drawn around it.
QRect LuminanceBar::barRect() const {
  return QRect(kFrame, kEndRoom + kFrame, kBarWidth, kHeight - 2 * kFrame);
}

void LuminanceBar::setHueSat(int hue, int sat) {
  if (hue == m_hue && sat == m_sat) return;
  m_hue = hue;
  m_sat = sat;
  // Only the shading changes here, not the bar's own value, so nothing is announced.
  update();
}

void LuminanceBar::setLum(int lum) {
  lum = std::clamp(lum, 0, kMaxLum);
  if (lum == m_lum) return;
  m_lum = lum;
  // Must follow the assignment, because valueText reads m_lum.
  AnnounceValue(this, m_lum, valueText());
  update();
}

QString LuminanceBar::valueText() const { return tr("Luminance %1").arg(m_lum); }

int LuminanceBar::rowOf(int lum) const {
  const QRect bar = barRect();
  // Inverted so that kMaxLum falls on the top row, y = 7, and 0 on the bottom row, 7 + 187 = 194.
  return bar.top() + ScaleRounded(kMaxLum - lum, bar.height() - 1, kMaxLum);
}

int LuminanceBar::lumAt(int y) const {
  const QRect bar = barRect();
  const int row = std::clamp(y - bar.top(), 0, bar.height() - 1);
  return kMaxLum - ScaleRounded(row, kMaxLum, bar.height() - 1);
}

void LuminanceBar::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const QRect bar = barRect();
  qDrawShadePanel(&painter, bar.adjusted(-kFrame, -kFrame, kFrame, kFrame), palette(), true,
                  kFrame);
  for (int y = bar.top(); y <= bar.bottom(); ++y) {
    // Asking lumAt for each row's colour makes the shade under the mouse the one that a click
    // there picks.
    painter.setPen(ToQColor(FromHueSatLum({m_hue, m_sat, lumAt(y)})));
    painter.drawLine(bar.left(), y, bar.right(), y);
  }
  // The arrow points left at the current row.
  const int row = rowOf(m_lum);
  // bar.right() is 13, so the tip is at x = 17, one pixel clear of the frame, and the arrow's base
  // at x = 26 still fits the width of 28.
  const int tip = bar.right() + kFrame + 2;
  const QPoint arrow[] = {
      {tip, row}, {tip + kArrowWidth - 1, row - kEndRoom}, {tip + kArrowWidth - 1, row + kEndRoom}};
  painter.setPen(palette().color(QPalette::WindowText));
  painter.setBrush(palette().color(QPalette::WindowText));
  painter.drawPolygon(arrow, 3);
  if (hasFocus()) {
    QStyleOptionFocusRect option;
    option.initFrom(this);
    option.rect = rect();
    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, this);
  }
}

void LuminanceBar::mousePressEvent(QMouseEvent* event) {
  // Only y counts, so a press on the arrow or beside the bar picks as well.
  if (event->button() == Qt::LeftButton) pick(lumAt(event->position().toPoint().y()));
}

void LuminanceBar::mouseMoveEvent(QMouseEvent* event) {
  if (event->buttons() & Qt::LeftButton) pick(lumAt(event->position().toPoint().y()));
}

void LuminanceBar::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Up:
      pick(m_lum + 1);
      break;
    case Qt::Key_Down:
      pick(m_lum - 1);
      break;
    case Qt::Key_PageUp:
      // May overshoot the range; setLum clamps it, so a page key near an end lands exactly on that
      // end.
      pick(m_lum + 10);
      break;
    case Qt::Key_PageDown:
      pick(m_lum - 10);
      break;
    default:
      QWidget::keyPressEvent(event);
  }
}

// Reports m_lum rather than the argument, which may be out of range, and does so even if the
// luminance stayed the same.
void LuminanceBar::pick(int lum) {
  setLum(lum);
  emit lumPicked(m_lum);
}

}  // namespace tintora

#include "ui/color_dialog/color_grid.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QRegion>

#include "ui/color_dialog/color_dialog_accessible.h"
#include "ui/controls/swatch_painter.h"

namespace tintora {
namespace {

// A cell and the gap to the next one, as the classic dialog spaces them.
constexpr QSize kCell{20, 16};
constexpr int kGap = 5;
constexpr int kMargin = 3;

}  // namespace

ColorGrid::ColorGrid(int columns, int rows, QWidget* parent)
    : QWidget(parent), m_columns(columns), m_rows(rows) {
  InstallColorDialogAccessibles();
  setFocusPolicy(Qt::StrongFocus);
  setFixedSize(sizeHint());
}

void ColorGrid::setColors(const std::vector<std::uint32_t>& colors) {
  const std::vector<std::uint32_t> before = m_colors;
  m_colors = colors;
  m_colors.resize(static_cast<std::size_t>(cellCount()), 0xFFFFFFFFu);
  describeSelection();
  for (std::size_t i = 0; i < m_colors.size() && i < before.size(); ++i) {
    if (m_colors[i] != before[i]) announceCell(static_cast<int>(i), QAccessible::NameChanged);
  }
  update();
}

void ColorGrid::setSelectedIndex(int index) {
  if (index < -1 || index >= cellCount()) index = -1;
  if (index == m_selected) return;
  const int from = m_selected;
  m_selected = index;
  describeSelection();
  announceSelectionChange(from);
  update();
}

QString ColorGrid::cellName(int index) const {
  if (index < 0 || index >= static_cast<int>(m_colors.size())) return {};
  const QString color =
      QString::fromStdString(WebText(m_colors[static_cast<std::size_t>(index)] & kMaxColor));
  //: A custom colour's cell as a screen reader names it: its colour, then its slot's number.
  return m_numberedCells ? tr("%1, slot %2").arg(color).arg(index + 1) : color;
}

void ColorGrid::announceCell(int index, QAccessible::Event change) const {
  if (!QAccessible::isActive() || index < 0) return;
  QAccessibleEvent event(const_cast<ColorGrid*>(this), change);
  event.setChild(index);
  QAccessible::updateAccessibility(&event);
}

void ColorGrid::announceSelectionChange(int from) const {
  if (!QAccessible::isActive()) return;
  QAccessible::State selected;
  selected.selected = true;
  for (const int cell : {from, m_selected}) {
    if (cell < 0) continue;
    QAccessibleStateChangeEvent event(const_cast<ColorGrid*>(this), selected);
    event.setChild(cell);
    QAccessible::updateAccessibility(&event);
  }
  // The arrow keys move the focus from cell to cell, as in a list.
  if (hasFocus()) announceCell(m_selected, QAccessible::Focus);
}

QRect ColorGrid::cellRect(int index) const {
  const int column = index % m_columns;
  const int row = index / m_columns;
  return QRect(kMargin + column * (kCell.width() + kGap), kMargin + row * (kCell.height() + kGap),
               kCell.width(), kCell.height());
}

QSize ColorGrid::sizeHint() const {
  return QSize(2 * kMargin + m_columns * kCell.width() + (m_columns - 1) * kGap,
               2 * kMargin + m_rows * kCell.height() + (m_rows - 1) * kGap);
}

void ColorGrid::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  for (int i = 0; i < static_cast<int>(m_colors.size()); ++i) {
    PaintSwatch(painter, cellRect(i), m_colors[static_cast<std::size_t>(i)], SwatchFrame::kBevel,
                palette());
  }
  if (m_selected >= 0) {
    // The chosen cell stands in a dark frame, filled rather than drawn with a pen, which would
    // straddle device pixels at a scale factor and leave a gap on one side of the cell.
    const QRect cell = cellRect(m_selected);
    const QRegion frame = QRegion(cell.adjusted(-2, -2, 2, 2)).subtracted(cell);
    for (const QRect& part : frame) painter.fillRect(part, palette().color(QPalette::WindowText));
  }
  if (hasFocus()) paintFocusFrame(painter);
}

void ColorGrid::paintFocusFrame(QPainter& painter) {
  // Around the chosen cell, else around the whole grid, where the first arrow key starts. A
  // dotted line of our own, shown from the start: styles hide the focus until the keyboard moves
  // it, leaving the user guessing where the arrow keys act, and some tint the rectangle, which
  // would show the cells in other colours than their own. Dots as fills, like the frames, keep
  // to device pixels at a scale factor.
  const QRect frame = m_selected >= 0 ? cellRect(m_selected).adjusted(-3, -3, 3, 3) : rect();
  const QColor color = palette().color(QPalette::WindowText);
  for (int x = frame.left(); x <= frame.right(); x += 2) {
    painter.fillRect(x, frame.top(), 1, 1, color);
    painter.fillRect(x, frame.bottom(), 1, 1, color);
  }
  for (int y = frame.top(); y <= frame.bottom(); y += 2) {
    painter.fillRect(frame.left(), y, 1, 1, color);
    painter.fillRect(frame.right(), y, 1, 1, color);
  }
}

int ColorGrid::indexAt(const QPoint& point) const {
  for (int i = 0; i < cellCount(); ++i) {
    if (cellRect(i).adjusted(-kGap / 2, -kGap / 2, kGap / 2, kGap / 2).contains(point)) return i;
  }
  return -1;
}

void ColorGrid::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  const int index = indexAt(event->position().toPoint());
  if (index >= 0) emit cellChosen(index);
}

void ColorGrid::keyPressEvent(QKeyEvent* event) {
  const int cell = cellAfterKey(event->key());
  if (cell < 0) {
    // Enter, Escape and Tab belong to the dialog.
    QWidget::keyPressEvent(event);
    return;
  }
  emit cellChosen(cell);
}

int ColorGrid::cellAfterKey(int key) const {
  const bool navigation = key == Qt::Key_Left || key == Qt::Key_Right || key == Qt::Key_Up ||
                          key == Qt::Key_Down || key == Qt::Key_Space;
  if (!navigation) return -1;
  // With no cell chosen yet, the first key lands on the first cell.
  if (m_selected < 0) return 0;
  int column = m_selected % m_columns;
  int row = m_selected / m_columns;
  if (key == Qt::Key_Left) column = (column + m_columns - 1) % m_columns;
  if (key == Qt::Key_Right) column = (column + 1) % m_columns;
  if (key == Qt::Key_Up) row = (row + m_rows - 1) % m_rows;
  if (key == Qt::Key_Down) row = (row + 1) % m_rows;
  return row * m_columns + column;
}

void ColorGrid::focusInEvent(QFocusEvent* event) {
  QWidget::focusInEvent(event);
  // Into the grid is onto its selected cell, which a screen reader then reads.
  announceCell(m_selected, QAccessible::Focus);
  update();
}

void ColorGrid::focusOutEvent(QFocusEvent* event) {
  QWidget::focusOutEvent(event);
  update();
}

void ColorGrid::describeSelection() {
  if (m_selected < 0 || m_selected >= static_cast<int>(m_colors.size())) {
    setAccessibleDescription(tr("No colour chosen"));
    return;
  }
  const std::uint32_t color = m_colors[static_cast<std::size_t>(m_selected)];
  setAccessibleDescription(QString::fromStdString(WebText(color & kMaxColor)));
}

}  // namespace tintora

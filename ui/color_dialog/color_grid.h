#pragma once

#include <QAccessible>
#include <QWidget>
#include <vector>

#include "model/color_model.h"

class QPainter;

namespace tintora {

// A grid of colour cells, one of which may be shown selected: the dialog's 48 basic colours and
// its 16 custom slots. A click or an arrow key reports the cell the user chose; which cell is
// selected is the owner's to say.
class ColorGrid : public QWidget {
  Q_OBJECT

 public:
  ColorGrid(int columns, int rows, QWidget* parent = nullptr);

  void setColors(const std::vector<std::uint32_t>& colors);
  const std::vector<std::uint32_t>& colors() const { return m_colors; }

  // -1 for none.
  int selectedIndex() const { return m_selected; }
  void setSelectedIndex(int index);

  // Where cell `index` is drawn, for tests and for the accessibility of the cells.
  QRect cellRect(int index) const;
  int cellCount() const { return m_columns * m_rows; }

  // What a screen reader calls a cell: its colour as #RRGGBB, and with numbered cells (the custom
  // slots) the cell's number, from 1.
  QString cellName(int index) const;
  void setNumberedCells(bool numbered) { m_numberedCells = numbered; }

  QSize sizeHint() const override;

 signals:
  // The user chose the cell, by mouse or keyboard; the arrow keys move from the selected one, or
  // choose the first cell while none is selected.
  void cellChosen(int index);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  int indexAt(const QPoint& point) const;
  // The cell that an arrow key or Space moves to; -1 for other keys.
  int cellAfterKey(int key) const;
  void paintFocusFrame(QPainter& painter);
  void describeSelection();
  // Tells screen readers what changed of a cell; only while one listens.
  void announceCell(int index, QAccessible::Event change) const;
  void announceSelectionChange(int from) const;

  int m_columns;
  int m_rows;
  std::vector<std::uint32_t> m_colors;
  int m_selected = -1;
  bool m_numberedCells = false;
};

}  // namespace tintora

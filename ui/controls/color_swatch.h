#pragma once

#include <QWidget>

#include "model/color_model.h"

namespace tintora {

// A square filled with one colour inside a flat two-line frame. It never takes the focus. Its
// colour can be dragged out, and its context menu copies it as text, also while it is disabled.
class ColorSwatch : public QWidget {
  Q_OBJECT

 public:
  explicit ColorSwatch(QWidget* parent = nullptr);

  ColorWord color() const { return m_color; }
  // Repaints only when the colour differs from the one shown.
  void setColor(ColorWord color);

 protected:
  bool event(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  void describeColor();
  // "Copy as", one entry a text of the colour, each putting exactly its text on the clipboard.
  void showCopyMenu(const QPoint& globalPosition);

  ColorWord m_color = 0;
};

}  // namespace tintora

#pragma once

#include <QWidget>

#include "model/color_model.h"

namespace tintora {

// The key that opens the swatch's menu from anywhere in the window; the menu names it.
inline constexpr QKeyCombination kCopyMenuKey(Qt::ControlModifier | Qt::ShiftModifier, Qt::Key_C);

// A square filled with one colour inside a flat two-line frame. It never takes the focus. Its
// colour can be dragged out, and its context menu copies it as text, also while it is disabled.
class ColorSwatch : public QWidget {
  Q_OBJECT

 public:
  explicit ColorSwatch(QWidget* parent = nullptr);

  ColorWord color() const { return m_color; }
  // Repaints only when the colour differs from the one shown.
  void setColor(ColorWord color);
  // The context menu at the swatch, as a key opens it.
  void showCopyMenu();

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

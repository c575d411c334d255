#pragma once

#include <QWidget>

#include "model/color_model.h"

namespace tintora {

// A square filled with one colour inside a flat two-line frame. It never takes the focus.
class ColorSwatch : public QWidget {
  Q_OBJECT

 public:
  explicit ColorSwatch(QWidget* parent = nullptr);

  ColorWord color() const { return m_color; }
  // Repaints only when the colour differs from the one shown.
  void setColor(ColorWord color);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void describeColor();

  ColorWord m_color = 0;
};

}  // namespace tintora

#pragma once

#include <QWidget>

namespace tintora {

// The colour editor's luminance bar: the current hue and saturation from white at the top to
// black at the bottom, with an arrow beside it at the current luminance. A click or a drag picks.
class LuminanceBar : public QWidget {
  Q_OBJECT

 public:
  explicit LuminanceBar(QWidget* parent = nullptr);

  void setHueSat(int hue, int sat);
  void setLum(int lum);
  int lum() const { return m_lum; }
  // As the user picks: shown, then reported.
  void pick(int lum);
  // The luminance in words, as screen readers say the bar's value.
  QString valueText() const;

  // The row that shows `lum`, and the luminance a row stands for.
  int rowOf(int lum) const;
  int lumAt(int y) const;

  QSize sizeHint() const override;

 signals:
  void lumPicked(int lum);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  QRect barRect() const;

  int m_hue = 0;
  int m_sat = 0;
  int m_lum = 0;
};

}  // namespace tintora

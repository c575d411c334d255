#pragma once

#include <QImage>
#include <QWidget>

namespace tintora {

// The colour editor's field: hue from left to right, saturation from bottom to top, drawn at
// middle luminance, with a cross-hair on the current hue and saturation. A click or a drag picks.
class HueSatField : public QWidget {
  Q_OBJECT

 public:
  explicit HueSatField(QWidget* parent = nullptr);

  void setHueSat(int hue, int sat);
  int hue() const { return m_hue; }
  int sat() const { return m_sat; }
  // As the user picks: shown, then reported.
  void pickHueSat(int hue, int sat);
  // Hue and saturation in words, as screen readers say the field's value.
  QString valueText() const;

  // The point of the field that shows (hue, sat), and the hue and sat a point stands for.
  QPoint pointOf(int hue, int sat) const;
  std::pair<int, int> hueSatAt(const QPoint& point) const;

  QSize sizeHint() const override;

 signals:
  void hueSatPicked(int hue, int sat);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void pick(const QPoint& point);
  void step(int hueStep, int satStep);
  QRect fieldRect() const;

  int m_hue = 0;
  int m_sat = 0;
  QImage m_image;
};

}  // namespace tintora

#pragma once

#include <QImage>
#include <QWidget>
#include <functional>
#include <optional>

#include "model/placement.h"
#include "model/still_image.h"

class QScreen;

namespace tintora {

// One output's part of a still image of the desktop, shown over the whole output in device pixels,
// one for one, so that the desktop looks as it did. It reports each position of the pointer over
// it, with the fraction that the window's own events carry (at scale 2 a device pixel is half a
// logical one), as the image pixel there, and draws the keyboard's aim as a crosshair.
class StillImageView : public QWidget {
  Q_OBJECT

 public:
  // above: the first output's view, where this is another's. Only the first is modal, so that the
  // window under them takes no input and counts none of them as taking its place; the others, its
  // transients, take input beside it.
  StillImageView(QScreen& screen, QImage image, Rect part, StillImageView* above = nullptr);

  const Rect& part() const { return m_part; }
  // The image pixel under a position of the window's own events; nothing where none is.
  std::optional<Point> pixelAt(QPointF position) const;
  // Draws the aim on pixel, or none.
  void setAim(std::optional<Point> pixel);

 signals:
  void pointerOver(tintora::Point pixel);
  void pressed(Qt::MouseButton button, tintora::Point pixel);
  void released(Qt::MouseButton button);
  void keyPressed(int key, Qt::KeyboardModifiers modifiers);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  QImage m_image;
  Rect m_part;
  std::optional<Point> m_aim;
};

}  // namespace tintora

#pragma once

#include <QObject>
#include <QPoint>
#include <QRect>

class QScreen;
class QWidget;

namespace tintora {

// Keeps a window's own placement on the screen: where the position it was given would put part
// of its frame outside the available area of the screen it is on, the window moves just far
// enough to lie inside it. Checked when the window is shown and again once a window manager has
// framed it, since only then is the frame's size known; later moves, the user's, are left alone.
class KeepOnScreen : public QObject {
 public:
  explicit KeepOnScreen(QWidget* window);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void place();

  QWidget* m_window;
  QPoint m_position;  // of the frame's top-left corner, as last asked for
  bool m_framed = false;
};

// Where a window whose frame is frame stands on screen: unchanged while the available areas of
// the screen and its siblings cover the frame, else moved minimally into the screen's own area.
QPoint PositionOnScreen(const QRect& frame, const QScreen& screen);

}  // namespace tintora

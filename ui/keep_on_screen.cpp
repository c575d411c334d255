#include "ui/keep_on_screen.h"

#include <QEvent>
#include <QRegion>
#include <QScreen>
#include <QWidget>
#include <optional>

#include "model/placement.h"

namespace tintora {

namespace {

std::optional<Rect> RectOf(const QRect& rect) {
  return RectBetween(rect.left(), rect.top(), rect.right(), rect.bottom());
}

}  // namespace

KeepOnScreen::KeepOnScreen(QWidget* window) : QObject(window), m_window(window) {
  window->installEventFilter(this);
}

bool KeepOnScreen::eventFilter(QObject* watched, QEvent* event) {
  if (watched == m_window) {
    if (event->type() == QEvent::Show && !event->spontaneous()) {
      m_position = m_window->pos();
      place();
    } else if (event->type() == QEvent::Move || event->type() == QEvent::Resize) {
      // A window manager's frame arrives after the window is shown, and its size may change as
      // the manager settles it (at a scale factor it is also rounded to logical pixels); the
      // user's moves leave the frame's size alone.
      const QSize frame = m_window->frameGeometry().size();
      if (frame != m_window->size() && frame != m_placedFrame) place();
    }
  }
  return QObject::eventFilter(watched, event);
}

void KeepOnScreen::place() {
  // The position asked for, not the one reported: while a window manager frames the window, Qt
  // reports it for a moment at the frame's own origin.
  m_placedFrame = m_window->frameGeometry().size();
  const QRect frame(m_position, m_placedFrame);
  const QPoint position = PositionOnScreen(frame, *m_window->screen());
  if (position == m_position) return;
  m_position = position;
  m_window->move(position);
}

QPoint PositionOnScreen(const QRect& frame, const QScreen& screen) {
  // At a scale factor of 0 or not a number, Qt reports screens of no size or of more than an int
  // holds: there is nothing to place the window on.
  const std::optional<Rect> window = RectOf(frame);
  const std::optional<Rect> area = RectOf(screen.availableGeometry());
  if (!window || !area) return frame.topLeft();
  QRegion desktop;
  for (const QScreen* sibling : screen.virtualSiblings()) {
    if (!RectOf(sibling->availableGeometry())) return frame.topLeft();
    desktop += sibling->availableGeometry();
  }
  // A window across two monitors is whole on the desktop: nothing to mend.
  if (QRegion(frame).subtracted(desktop).isEmpty()) return frame.topLeft();
  const Rect inside = ShiftInside(*window, *area);
  return {inside.x, inside.y};
}

}  // namespace tintora

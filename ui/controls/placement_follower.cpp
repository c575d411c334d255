#include "ui/controls/placement_follower.h"

#include <QEvent>
#include <QWidget>

namespace tintora {

PlacementFollower::PlacementFollower(QWidget* window, Follow follow, Rule rule)
    : QObject(window), m_window(window), m_follow(follow), m_rule(std::move(rule)) {
  window->installEventFilter(this);
}

void PlacementFollower::place() {
  // From the position asked for, not the one reported: while a window manager frames the window,
  // Qt reports it for a moment at the frame's own origin.
  m_following = true;
  m_placedFrame = m_window->frameGeometry().size();
  const std::optional<QPoint> position = m_rule(QRect(m_position, m_placedFrame));
  if (!position) return;
  m_position = *position;
  m_window->move(*position);
}

void PlacementFollower::startFrom(QPoint position) {
  m_following = true;
  m_position = position;
}

bool PlacementFollower::eventFilter(QObject* watched, QEvent* event) {
  if (watched != m_window) return QObject::eventFilter(watched, event);
  const bool fromShow = m_follow == Follow::kFramesFromShow;
  if (event->type() == QEvent::Show && !event->spontaneous() && fromShow) {
    startFrom(m_window->pos());
    place();
  } else if ((event->type() == QEvent::Move || event->type() == QEvent::Resize) && m_following) {
    const QSize frame = m_window->frameGeometry().size();
    const bool framed = frame != m_window->size();
    if (frame != m_placedFrame && (framed || !fromShow)) place();
  }
  return QObject::eventFilter(watched, event);
}

std::optional<Rect> UsableRect(const QRect& rect) {
  return RectBetween(rect.left(), rect.top(), rect.right(), rect.bottom());
}

}  // namespace tintora

#pragma once

#include <QObject>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <functional>
#include <optional>

#include "model/placement.h"

class QWidget;

namespace tintora {

// Keeps a window where its placement rule puts it, by the size of its whole frame. The rule is
// applied again whenever that size changes, since a window manager's frame arrives only after
// the window is shown and may change its size as the manager settles it (at a scale factor it is
// also rounded to logical pixels); the user's moves leave the frame's size alone.
class PlacementFollower : public QObject {
 public:
  // Where the frame goes, given the frame at the position last asked for: its new top-left
  // corner, or nothing to leave the window where it is.
  using Rule = std::function<std::optional<QPoint>(const QRect& frame)>;

  // What the rule follows. kFramesFromShow: from each time the program shows the window, from
  // where it stands then, the sizes of a window manager's frame only, for a window whose own size
  // is its own business. kEverySize: from the first place() or startFrom(), every change of the
  // frame's size, the window's own included, for a window that grows.
  enum class Follow { kFramesFromShow, kEverySize };

  PlacementFollower(QWidget* window, Follow follow, Rule rule);

  // Applies the rule now, and from here on whenever the frame's size changes.
  void place();
  // Takes position as the frame's top-left corner asked for, without placing the window now.
  void startFrom(QPoint position);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QWidget* m_window;
  Follow m_follow;
  Rule m_rule;
  bool m_following = false;
  QPoint m_position;    // of the frame's top-left corner, as last asked for
  QSize m_placedFrame;  // the frame size that the position was last worked out for
};

// A screen's rectangle for the placement rules; nothing for one of no usable size, as a screen at
// a scale factor of 0 or not a number reports.
std::optional<Rect> UsableRect(const QRect& rect);

}  // namespace tintora

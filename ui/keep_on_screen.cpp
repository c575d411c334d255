#include "ui/keep_on_screen.h"

#include <QRegion>
#include <QScreen>
#include <QWidget>
#include <optional>

#include "model/placement.h"
#include "ui/controls/placement_follower.h"

namespace tintora {

void KeepOnScreen(QWidget* window) {
  new PlacementFollower(window, PlacementFollower::Follow::kFramesFromShow,
                        [window](const QRect& frame) -> std::optional<QPoint> {
                          const QPoint position = PositionOnScreen(frame, *window->screen());
                          if (position == frame.topLeft()) return std::nullopt;
                          return position;
                        });
}

QPoint PositionOnScreen(const QRect& frame, const QScreen& screen) {
  // At a scale factor of 0 or not a number, Qt reports screens of no size or of more than an int
  // holds: there is nothing to place the window on.
  const std::optional<Rect> window = UsableRect(frame);
  const std::optional<Rect> area = UsableRect(screen.availableGeometry());
  if (!window || !area) return frame.topLeft();
  QRegion desktop;
  for (const QScreen* sibling : screen.virtualSiblings()) {
    if (!UsableRect(sibling->availableGeometry())) return frame.topLeft();
    desktop += sibling->availableGeometry();
  }
  // A window across two monitors is whole on the desktop: nothing to mend.
  if (QRegion(frame).subtracted(desktop).isEmpty()) return frame.topLeft();
  const Rect inside = ShiftInside(*window, *area);
  return {inside.x, inside.y};
}

}  // namespace tintora

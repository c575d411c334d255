/*
 * Counts paint events as an event filter and lets every event through.
 */
#include "tests/support/paint_counter.h"

#include <QEvent>

namespace tintora {

bool PaintCounter::eventFilter(QObject*, QEvent* event) {
  if (event->type() == QEvent::Paint) ++paints;
  return false;
}

}  // namespace tintora

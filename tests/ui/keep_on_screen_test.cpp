// The window's placement on screens that Qt reports at a scale factor of 0 or not a number: run
// once for each, with QT_SCALE_FACTOR set.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QRect>
#include <QScreen>
#include <limits>

#include "ui/keep_on_screen.h"

namespace tintora {
namespace {

TEST(KeepOnScreenTest, LeavesTheWindowWhereItWasPutOnAScreenOfNoUsableSize) {
  const QScreen* screen = QGuiApplication::primaryScreen();
  ASSERT_NE(screen, nullptr);
  const QRect area = screen->availableGeometry();
  // What the factor does to the screen, in case Qt stops reporting such geometry.
  EXPECT_TRUE(area.isEmpty() ||
              qint64{area.right()} - area.left() + 1 > std::numeric_limits<int>::max())
      << area.left() << ',' << area.top() << " to " << area.right() << ',' << area.bottom();
  const QRect frame(451, 480, 363, 186);
  EXPECT_EQ(PositionOnScreen(frame, *screen), frame.topLeft());
}

}  // namespace
}  // namespace tintora

// The loupe on the offscreen platform, run at 1x and at QT_SCALE_FACTOR=2: what it paints, in
// device pixels, where it stands, and which pixels of a read it claims as its own.

#include "ui/pick/loupe.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QScreen>
#include <QTest>
#include <QWindow>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "platform/base/screen_area.h"
#include "tests/support/manual_clock.h"
#include "tests/support/paint_counter.h"
#include "ui/pick/frame_pacing.h"

namespace tintora {
namespace {

using test::ManualClock;

constexpr std::uint32_t kFailed = ScreenDC::kReadFailed;

qreal Ratio() { return QGuiApplication::primaryScreen()->devicePixelRatio(); }
int Device(int logical) { return static_cast<int>(std::lround(logical * Ratio())); }

ScreenRect ScreenInDevicePixels() {
  const QRect logical = QGuiApplication::primaryScreen()->geometry();
  return {logical.x(), logical.y(), Device(logical.width()), Device(logical.height())};
}

// Colours that differ in every channel from cell to cell: 0x00BBGGRR.
std::uint32_t ColorOfCell(int column, int row) {
  return static_cast<std::uint32_t>((column * 16) | (row * 16) << 8 | (0xF0 - column * 8) << 16);
}

ScreenArea AreaAt(ScreenPoint center, std::uint32_t (*color)(int, int) = ColorOfCell) {
  ScreenArea area = UnreadArea(center, Loupe::kRadius);
  for (int row = 0; row < area.side(); ++row) {
    for (int column = 0; column < area.side(); ++column) {
      area.pixels[static_cast<std::size_t>(row * area.side() + column)] = color(column, row);
    }
  }
  return area;
}

QRgb Rgb(std::uint32_t color) {
  return qRgb(static_cast<int>(color & 0xFF), static_cast<int>(color >> 8 & 0xFF),
              static_cast<int>(color >> 16 & 0xFF));
}

class LoupeTest : public ::testing::Test {
 protected:
  // Following every area at once, unless a case asks for the frame; its time stands still until a
  // case moves it on.
  void SetUp() override { m_loupe = std::make_unique<Loupe>(nullptr, m_frames); }

  // What the loupe shows, one image pixel for each device pixel.
  QImage picture() const { return m_loupe->grab().toImage().convertToFormat(QImage::Format_RGB32); }
  // The device pixels of a magnified cell: a frame of two lines of one logical pixel each, then 8
  // for each cell.
  QRect cell(int column, int row) const {
    const int size = Device(Loupe::kCellSize);
    return {frameWidth() + column * size, frameWidth() + row * size, size, size};
  }
  static int frameWidth() { return 2 * Device(1); }
  static bool Overlap(const ScreenRect& a, const ScreenRect& b) { return Intersects(a, b); }

  ManualClock m_time;
  FrameClock m_frames{std::chrono::milliseconds(0), m_time.clock()};
  std::unique_ptr<Loupe> m_loupe;
};

TEST_F(LoupeTest, ShowsEachDevicePixelAsOneCellWithTheCentreOutlined) {
  ScreenArea area = AreaAt({300, 200});
  area.pixels[0] = kFailed;                                               // the top-left corner
  area.pixels[static_cast<std::size_t>(area.side() + 3)] = kFailed;       // column 3 of row 1
  area.pixels[static_cast<std::size_t>(7 * area.side() + 7)] = 0x000000;  // the centre: black
  m_loupe->showArea(area, 0x000000);
  const QImage image = picture();
  const int side = area.side();
  ASSERT_EQ(image.width(), 2 * frameWidth() + side * Device(Loupe::kCellSize));

  const int ring = Device(1);
  for (int row = 0; row < side; ++row) {
    for (int column = 0; column < side; ++column) {
      const QRect rect = cell(column, row);
      const std::uint32_t pixel = area.at(column, row);
      // Beside the centre the rings cover the cells' edges facing it.
      const bool besideCenter = std::abs(column - 7) <= 1 && std::abs(row - 7) <= 1;
      const QRect inner = besideCenter && !(column == 7 && row == 7)
                              ? rect.adjusted(2 * ring, 2 * ring, -2 * ring, -2 * ring)
                              : rect;
      for (int y = inner.top(); y <= inner.bottom(); ++y) {
        for (int x = inner.left(); x <= inner.right(); ++x) {
          const QRgb shown = image.pixel(x, y);
          SCOPED_TRACE("cell " + std::to_string(column) + "," + std::to_string(row) + " at " +
                       std::to_string(x) + "," + std::to_string(y));
          if (pixel == kFailed) {
            // A checkerboard of two greys: darker in the top-left and bottom-right quarters.
            const bool dark =
                (x - rect.left() < rect.width() / 2) == (y - rect.top() < rect.height() / 2);
            ASSERT_EQ(shown, dark ? qRgb(0x80, 0x80, 0x80) : qRgb(0xB0, 0xB0, 0xB0));
          } else {
            ASSERT_EQ(shown, Rgb(pixel));
          }
        }
      }
    }
  }
  // The outline: white right around the centre cell, black around that, on all four sides.
  const QRect center = cell(7, 7);
  for (int i = 0; i < ring; ++i) {
    for (const QPoint white : {QPoint(center.left() - 1 - i, center.center().y()),
                               QPoint(center.right() + 1 + i, center.top()),
                               QPoint(center.center().x(), center.top() - 1 - i),
                               QPoint(center.left(), center.bottom() + 1 + i)}) {
      EXPECT_EQ(image.pixel(white), qRgb(255, 255, 255)) << white.x() << "," << white.y();
    }
    for (const QPoint black : {QPoint(center.left() - 1 - ring - i, center.top()),
                               QPoint(center.right() + 1 + ring + i, center.bottom()),
                               QPoint(center.right(), center.top() - 1 - ring - i),
                               QPoint(center.center().x(), center.bottom() + 1 + ring + i)}) {
      EXPECT_EQ(image.pixel(black), qRgb(0, 0, 0)) << black.x() << "," << black.y();
    }
  }
}

// The text strip beneath the cells says the picked colour: another colour, another picture
// there, and the same colour again, the same picture.
TEST(LoupeSizeTest, StaysAModestSizeWhateverTheScale) {
  constexpr qreal kInfinity = std::numeric_limits<qreal>::infinity();
  // At 1x: a frame of two one-pixel lines around 15 cells of 8, and the text strip beneath.
  EXPECT_EQ(Loupe::logicalSizeAt(1, 14), QSize(124, 124 + 18));
  EXPECT_EQ(Loupe::logicalSizeAt(2, 14), QSize(124, 124 + 18));
  for (const qreal ratio : {0.0, -0.0, 1e-9, -1.0, 1e-300, 1e308, kInfinity, -kInfinity,
                            std::numeric_limits<qreal>::quiet_NaN(), 1e9}) {
    const QSize size = Loupe::logicalSizeAt(ratio, 14);
    EXPECT_GE(size.width(), 1) << ratio;
    EXPECT_GE(size.height(), 1) << ratio;
    EXPECT_LE(size.width(), 4 * 124) << ratio;
    EXPECT_LE(size.height(), 4 * 142) << ratio;
  }
}

TEST_F(LoupeTest, ThePickedColourStandsBeneath) {
  const ScreenArea area = AreaAt({300, 200});
  const int top = cell(0, area.side()).top();
  const auto strip = [&] {
    const QImage image = picture();
    return image.copy(0, top, image.width(), image.height() - top);
  };
  m_loupe->showArea(area, 0x563412);
  EXPECT_EQ(m_loupe->shownColor(), 0x563412u);
  const QImage first = strip();
  EXPECT_GT(first.height(), 0);
  bool white = false;
  for (int y = 0; y < first.height() && !white; ++y) {
    for (int x = 0; x < first.width() && !white; ++x)
      white = first.pixel(x, y) == qRgb(255, 255, 255);
  }
  EXPECT_TRUE(white) << "no text in the strip";
  m_loupe->showArea(area, 0xBADCFE);
  EXPECT_NE(strip(), first);
  m_loupe->showArea(area, 0x563412);
  EXPECT_EQ(strip(), first);
}

// Whatever the screen shows around the loupe, black, white or grey, one line of its frame stands
// out from it all the way round.
TEST_F(LoupeTest, ItsFrameStandsOutOverBlackWhiteAndGrey) {
  m_loupe->showArea(AreaAt({300, 200}), 0x563412);
  const QImage image = picture();
  const int line = Device(1);
  // The grey levels of the frame's outer (0) or inner (1) line, every pixel of it on all sides.
  const auto levels = [&](int which) {
    std::vector<int> found;
    const QRect ring =
        image.rect().adjusted(which * line, which * line, -which * line, -which * line);
    for (int y = ring.top(); y <= ring.bottom(); ++y) {
      for (int x = ring.left(); x <= ring.right(); ++x) {
        const bool onLine = x < ring.left() + line || x > ring.right() - line ||
                            y < ring.top() + line || y > ring.bottom() - line;
        if (onLine) found.push_back(qGray(image.pixel(x, y)));
      }
    }
    return found;
  };
  const std::vector<int> lines[] = {levels(0), levels(1)};
  for (const int background : {0x00, 0x80, 0xFF}) {
    int best = 0;
    for (const std::vector<int>& pixels : lines) {
      int nearest = 255;
      for (const int level : pixels) nearest = std::min(nearest, std::abs(level - background));
      best = std::max(best, nearest);
    }
    EXPECT_GE(best, 0x50) << "over grey level " << background;
  }
}

TEST_F(LoupeTest, TakesNoInputAndNoFocusAndActivatesNothing) {
  QWidget window;
  window.show();
  window.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  m_loupe->showArea(AreaAt({300, 200}), 0);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(m_loupe.get()));
  EXPECT_EQ(QApplication::activeWindow(), &window);
  EXPECT_EQ(m_loupe->focusPolicy(), Qt::NoFocus);
  const Qt::WindowFlags flags = m_loupe->windowFlags();
  EXPECT_EQ(flags & Qt::WindowType_Mask, Qt::ToolTip);  // override-redirect on X11
  EXPECT_TRUE(flags.testFlag(Qt::WindowTransparentForInput));
  EXPECT_TRUE(flags.testFlag(Qt::WindowDoesNotAcceptFocus));
  EXPECT_TRUE(flags.testFlag(Qt::FramelessWindowHint));
  EXPECT_TRUE(m_loupe->testAttribute(Qt::WA_ShowWithoutActivating));
  EXPECT_TRUE(m_loupe->testAttribute(Qt::WA_TransparentForMouseEvents));
}

// Pointers all over the screen, odd device pixels and every edge included: the loupe stands
// off the area by more than its size, on the screen, where its window is; below and to the right
// where there is room, else on the other side.
TEST_F(LoupeTest, StandsClearOfTheAreaAndFlipsAtTheScreensEdges) {
  const ScreenRect screen = ScreenInDevicePixels();
  const int step = 37;  // odd, so that half the pointers are on odd device pixels
  for (int y = screen.y; y < screen.y + screen.height; y += step) {
    for (int x = screen.x; x < screen.x + screen.width; x += step) {
      for (const ScreenPoint pointer : {ScreenPoint{x, y}, ScreenPoint{screen.width - 1, y},
                                        ScreenPoint{x, screen.height - 1}}) {
        const ScreenArea area = AreaAt(pointer);
        m_loupe->showArea(area, 0);
        const auto standing = m_loupe->standing();
        ASSERT_TRUE(standing.has_value());
        SCOPED_TRACE(std::to_string(pointer.x) + "," + std::to_string(pointer.y));
        ASSERT_FALSE(Overlap(*standing, area.rect()));
        // More than the area's own size between them, along one axis at least.
        const int apartX = std::max(standing->x - (pointer.x + 7),
                                    pointer.x - 7 - (standing->x + standing->width));
        const int apartY = std::max(standing->y - (pointer.y + 7),
                                    pointer.y - 7 - (standing->y + standing->height));
        ASSERT_GT(std::max(apartX, apartY), area.side());
        ASSERT_EQ(Intersection(*standing, screen), *standing);
        ASSERT_EQ(standing->x, screen.x + Device(m_loupe->x() - screen.x));
        ASSERT_EQ(standing->width, Device(m_loupe->width()));
        const bool roomRight = pointer.x + 8 + Device(Loupe::kGap) + 1 + standing->width + 1 <=
                               screen.x + screen.width;
        ASSERT_EQ(standing->x > pointer.x, roomRight);
      }
    }
  }
}

TEST_F(LoupeTest, MovesAndRepaintsOnlyWhenSomethingChanged) {
  PaintCounter counter;
  m_loupe->installEventFilter(&counter);
  const ScreenArea area = AreaAt({300, 200});
  m_loupe->showArea(area, 0x123456);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(m_loupe.get()));
  QCoreApplication::processEvents();
  const int paints = counter.paints;
  const QPoint place = m_loupe->pos();
  EXPECT_GE(paints, 1);

  m_loupe->showArea(area, 0x123456);
  QCoreApplication::processEvents();
  EXPECT_EQ(counter.paints, paints) << "the same area again";
  EXPECT_EQ(m_loupe->pos(), place);

  // The same pixels a few device pixels on: the loupe stays where it is, within a cell's size
  // of its place; further on it moves.
  ScreenArea moved = area;
  moved.center = {303, 197};
  m_loupe->showArea(moved, 0x123456);
  QCoreApplication::processEvents();
  EXPECT_EQ(m_loupe->pos(), place) << "moved for a tremble of the pointer";
  moved.center = {300 + 2 * Device(Loupe::kCellSize), 200};
  m_loupe->showArea(moved, 0x123456);
  QCoreApplication::processEvents();
  EXPECT_EQ(counter.paints, paints) << "the same pixels elsewhere";
  EXPECT_NE(m_loupe->pos(), place);

  moved.pixels[3] ^= 0x010101;
  m_loupe->showArea(moved, 0x123456);
  QCoreApplication::processEvents();
  EXPECT_EQ(counter.paints, paints + 1) << "one pixel changed";

  m_loupe->showArea(moved, 0x123457);
  QCoreApplication::processEvents();
  EXPECT_EQ(counter.paints, paints + 2) << "the picked colour changed";
}

// Areas that come quicker than a frame: the loupe shows the latest once the frame is over, with
// one move and one repaint; an area in the way of where it stands is shown at once.
TEST(LoupeFrameTest, FollowsAtMostOnceAFrameExceptWhereItIsInTheWay) {
  ManualClock manual;
  FrameClock frames(Loupe::kFrame, manual.clock());
  Loupe loupe(nullptr, frames);
  PaintCounter counter;
  loupe.installEventFilter(&counter);
  loupe.showArea(AreaAt({300, 200}), 1);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&loupe));
  EXPECT_EQ(loupe.shownArea().center, (ScreenPoint{300, 200})) << "the first at once";
  QCoreApplication::processEvents();
  const int paints = counter.paints;
  const QPoint first = loupe.pos();

  // Within a frame: nothing yet; then the last of them.
  manual.advance(Loupe::kFrame);
  loupe.showArea(AreaAt({320, 200}), 2);
  loupe.showArea(AreaAt({340, 200}), 3);
  loupe.showArea(AreaAt({360, 200}), 4);
  const ScreenPoint shownAfterThree = loupe.shownArea().center;
  EXPECT_NE(shownAfterThree, (ScreenPoint{360, 200}));
  manual.advance(Loupe::kFrame);
  ASSERT_TRUE(QTest::qWaitFor([&] { return loupe.shownColor() == 4; }, 1000));
  EXPECT_EQ(loupe.shownArea().center, (ScreenPoint{360, 200}));
  QCoreApplication::processEvents();
  EXPECT_LE(counter.paints, paints + 2);
  EXPECT_NE(loupe.pos(), first);

  // In the way: at once, whatever the frame.
  const ScreenRect standing = *loupe.standing();
  const ScreenPoint onIt{standing.x + 10, standing.y + 10};
  loupe.showArea(AreaAt(onIt), 5);
  EXPECT_EQ(loupe.shownArea().center, onIt);
  EXPECT_FALSE(Intersects(*loupe.standing(), UnreadArea(onIt, Loupe::kRadius).rect()));
}

// What the loupe claims as its own in a new read: where it stands, and where it stood until the
// settling time has passed; nothing elsewhere.
TEST_F(LoupeTest, MarksItsOwnPixelsWhereItStandsAndWhereItStoodLately) {
  m_loupe->showArea(AreaAt({300, 200}), 0);
  const ScreenRect first = *m_loupe->standing();
  const ScreenPoint inside{first.x + 5, first.y + 5};

  // One device pixel more around its window: what rounding between the two spaces may add.
  const ScreenRect claimed{first.x - 1, first.y - 1, first.width + 2, first.height + 2};
  ScreenArea over = AreaAt(inside);
  EXPECT_FALSE(m_loupe->markOwnPixels(over));
  for (int row = 0; row < over.side(); ++row) {
    for (int column = 0; column < over.side(); ++column) {
      const ScreenPoint pixel{over.rect().x + column, over.rect().y + row};
      EXPECT_EQ(over.at(column, row) == kFailed, claimed.contains(pixel))
          << pixel.x << "," << pixel.y;
    }
  }
  ScreenArea away = AreaAt({300, 200});
  EXPECT_TRUE(m_loupe->markOwnPixels(away));
  EXPECT_EQ(away, AreaAt({300, 200}));

  // Moved on: where it stood is still its own for a while, then the screen's again.
  m_loupe->showArea(AreaAt({0, ScreenInDevicePixels().height - 1}), 0);
  ASSERT_FALSE(Overlap(*m_loupe->standing(), first));
  over = AreaAt(inside);
  EXPECT_FALSE(m_loupe->markOwnPixels(over));
  m_time.advance(Loupe::kSettle);
  over = AreaAt(inside);
  EXPECT_TRUE(m_loupe->markOwnPixels(over));
  EXPECT_EQ(over, AreaAt(inside));

  // Hidden: the same.
  const ScreenRect last = *m_loupe->standing();
  m_loupe->hide();
  EXPECT_EQ(m_loupe->standing(), std::nullopt);
  over = AreaAt({last.x + 1, last.y + 1});
  EXPECT_FALSE(m_loupe->markOwnPixels(over));
  m_time.advance(Loupe::kSettle);
  over = AreaAt({last.x + 1, last.y + 1});
  EXPECT_TRUE(m_loupe->markOwnPixels(over));
}

}  // namespace
}  // namespace tintora

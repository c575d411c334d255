// The display's frames that a pick paints by, the gate that holds a window's repaints to them,
// and the fields' panel that is drawn once and copied: on the offscreen platform.
#include "ui/pick/frame_pacing.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QTest>
#include <algorithm>
#include <chrono>
#include <memory>

#include "tests/support/paint_counter.h"
#include "ui/controls/panel_cache_style.h"

namespace tintora {
namespace {

using namespace std::chrono_literals;

// Long enough that a loaded machine returns from the event loop well within it.
constexpr auto kInterval = 300ms;

struct FrameCount : QObject {
  explicit FrameCount(FrameClock& clock) {
    connect(&clock, &FrameClock::frame, this, [this] { ++frames; });
  }
  int frames = 0;
};

TEST(FrameClockTest, AfterARestTheFrameComesAsSoonAsTheLoopIsFree) {
  FrameClock clock(kInterval);
  FrameCount count(clock);
  EXPECT_TRUE(clock.due());
  clock.requestFrame();
  clock.requestFrame();
  EXPECT_EQ(count.frames, 0) << "not inside the change that asked for it";
  QCoreApplication::processEvents();
  EXPECT_EQ(count.frames, 1);
  EXPECT_FALSE(clock.due());
}

TEST(FrameClockTest, RequestsWithinAnIntervalShareOneFrameAtItsEnd) {
  FrameClock clock(kInterval);
  FrameCount count(clock);
  clock.requestFrame();
  QCoreApplication::processEvents();
  ASSERT_EQ(count.frames, 1);
  const auto first = FrameClock::Clock::now();
  for (int i = 0; i < 5; ++i) {
    clock.requestFrame();
    QCoreApplication::processEvents();
  }
  if (FrameClock::Clock::now() - first < kInterval) {
    EXPECT_EQ(count.frames, 1) << "too early";
  }
  ASSERT_TRUE(QTest::qWaitFor([&] { return count.frames == 2; }, 5000));
  EXPECT_GE(FrameClock::Clock::now() - first, kInterval - 1ms);
  QTest::qWait(50);
  EXPECT_EQ(count.frames, 2) << "one frame for all five";
}

TEST(FrameClockTest, AFrameBegunAtOnceTakesTheRequestsOfTheSamePass) {
  FrameClock clock(kInterval);
  FrameCount count(clock);
  ASSERT_TRUE(clock.due());
  clock.begin();
  EXPECT_FALSE(clock.due()) << "one frame at a time";
  clock.requestFrame();
  QCoreApplication::processEvents();
  EXPECT_EQ(count.frames, 1);
}

TEST(FrameClockTest, AZeroIntervalIsAlwaysDue) {
  FrameClock clock(0ms);
  clock.begin();
  EXPECT_TRUE(clock.due());
}

class FramePaintGateTest : public ::testing::Test {
 protected:
  void SetUp() override {
    m_window.resize(120, 40);
    m_window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&m_window));
    m_window.installEventFilter(&m_paints);
    QCoreApplication::processEvents();
    m_paints.paints = 0;
  }

  QWidget m_window;
  PaintCounter m_paints;
  FrameClock m_clock{kInterval};
  FramePaintGate m_gate{m_window, m_clock};
};

TEST_F(FramePaintGateTest, HoldsRepaintsToOneAFrame) {
  m_gate.setActive(true);
  const auto asked = FrameClock::Clock::now();
  m_window.update();
  ASSERT_TRUE(QTest::qWaitFor([&] { return m_paints.paints == 1 && !m_clock.open(); }, 5000));
  const auto painted = FrameClock::Clock::now();
  EXPECT_LT(painted - asked, kInterval) << "the first after a rest at once";
  for (int i = 0; i < 5; ++i) {
    m_window.update();
    m_window.repaint();
    QCoreApplication::processEvents();
  }
  if (FrameClock::Clock::now() - painted < kInterval) {
    EXPECT_EQ(m_paints.paints, 1) << "too early";
  }
  ASSERT_TRUE(QTest::qWaitFor([&] { return m_paints.paints == 2; }, 5000));
  QTest::qWait(50);
  EXPECT_EQ(m_paints.paints, 2);
}

TEST_F(FramePaintGateTest, OffItPaintsWhatItHeldAtOnceAndHoldsNothingMore) {
  m_gate.setActive(true);
  m_window.update();
  ASSERT_TRUE(QTest::qWaitFor([&] { return m_paints.paints == 1 && !m_clock.open(); }, 5000));
  const auto painted = FrameClock::Clock::now();
  m_window.update();
  QCoreApplication::processEvents();
  if (FrameClock::Clock::now() - painted >= kInterval) GTEST_SKIP() << "the machine is too slow";
  ASSERT_EQ(m_paints.paints, 1);
  m_gate.setActive(false);
  EXPECT_EQ(m_paints.paints, 2);
  m_window.repaint();
  EXPECT_EQ(m_paints.paints, 3);
}

// A child's repaint through the gate: at once wherever the window may paint now, and with the
// frame, once, where the window's changes are held for it.
TEST_F(FramePaintGateTest, AChildRepaintsAtOnceUnlessTheFrameIsHeld) {
  QWidget child(&m_window);
  child.setGeometry(0, 0, 20, 20);
  child.show();
  QCoreApplication::processEvents();
  PaintCounter childPaints;
  child.installEventFilter(&childPaints);
  struct Case {
    const char* what;
    bool active;
    bool held;
    bool atOnce;
  };
  const Case cases[] = {
      {"off", false, false, true},
      {"on, after a rest", true, false, true},
      {"on, a frame held", true, true, false},
  };
  for (const Case& c : cases) {
    m_gate.setActive(c.active);
    // Past the frame that the last case painted in.
    QTest::qWait(static_cast<int>(kInterval.count() * 1.2));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !m_clock.open() && m_clock.due(); }, 5000));
    const auto rested = FrameClock::Clock::now();
    if (c.held) {
      // Changes beside the child: what it paints comes from its own repaint alone.
      const QRect beside(60, 0, 20, 20);
      const int windowPaints = m_paints.paints;
      m_window.update(beside);
      ASSERT_TRUE(
          QTest::qWaitFor([&] { return m_paints.paints > windowPaints && !m_clock.open(); }, 5000))
          << c.what;
      m_window.update(beside);
      QCoreApplication::processEvents();
    }
    const int before = childPaints.paints;
    m_gate.repaint(child);
    if (c.held && FrameClock::Clock::now() - rested >= kInterval) {
      GTEST_SKIP() << "the machine is too slow";
    }
    EXPECT_EQ(childPaints.paints - before, c.atOnce ? 1 : 0) << c.what;
    ASSERT_TRUE(QTest::qWaitFor([&] { return childPaints.paints - before == 1; }, 5000)) << c.what;
    QTest::qWait(50);
    EXPECT_EQ(childPaints.paints - before, 1) << c.what << ": once";
  }
}

// A field drawn through the cache looks as one drawn directly, in every look it takes, the first
// time and from the cache.
TEST(PanelCacheStyleTest, FieldsLookAsDrawnDirectly) {
  auto image = [](QLineEdit& field) {
    return field.grab().toImage().convertToFormat(QImage::Format_ARGB32);
  };
  QWidget window;
  QLineEdit plain("0x00FF80", &window);
  QLineEdit cached("0x00FF80", &window);
  // Neither draws a caret or a focus frame that the other lacks.
  plain.setFocusPolicy(Qt::NoFocus);
  cached.setFocusPolicy(Qt::NoFocus);
  auto* style = new PanelCacheStyle;
  style->setParent(&cached);
  cached.setStyle(style);
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  for (const QSize size : {QSize(100, 21), QSize(57, 30)}) {
    for (const bool enabled : {true, false}) {
      for (const bool readOnly : {false, true}) {
        plain.resize(size);
        cached.resize(size);
        plain.setEnabled(enabled);
        cached.setEnabled(enabled);
        plain.setReadOnly(readOnly);
        cached.setReadOnly(readOnly);
        const QImage expected = image(plain);
        for (int pass = 0; pass < 2; ++pass) {
          const QImage got = image(cached);
          ASSERT_EQ(got.size(), expected.size());
          int worst = 0;
          for (int y = 0; y < got.height(); ++y) {
            for (int x = 0; x < got.width(); ++x) {
              const QRgb a = got.pixel(x, y);
              const QRgb b = expected.pixel(x, y);
              worst = std::max({worst, std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                                std::abs(qBlue(a) - qBlue(b)), std::abs(qAlpha(a) - qAlpha(b))});
            }
          }
          // An antialiased edge blended in two steps may round one unit apart.
          EXPECT_LE(worst, 1) << size.width() << "x" << size.height() << " enabled " << enabled
                              << " read-only " << readOnly << " pass " << pass;
        }
      }
    }
  }
}

}  // namespace
}  // namespace tintora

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

#include "tests/support/manual_clock.h"
#include "tests/support/paint_counter.h"
#include "ui/controls/field_frame_cache_style.h"

namespace tintora {
namespace {

using test::FireTimersDueWithin;
using test::ManualClock;

using namespace std::chrono_literals;

// The clocks here stand still until a case moves them on, so whatever the machine's speed, an
// interval ends only where a case says so. The interval is also what the clock's timer first
// waits in real time before it looks at the clock.
constexpr auto kInterval = 50ms;
// Long enough for every timer of an interval to have fired.
constexpr auto kPastTheInterval = kInterval + 20ms;

struct FrameCount : QObject {
  explicit FrameCount(FrameClock& clock) {
    connect(&clock, &FrameClock::frame, this, [this, &clock] {
      ++frames;
      lastAt = clock.now();
    });
  }
  int frames = 0;
  FrameClock::Clock::time_point lastAt{};
};

TEST(FrameClockTest, AfterARestTheFrameComesAsSoonAsTheLoopIsFree) {
  ManualClock manual;
  FrameClock clock(kInterval, manual.clock());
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
  ManualClock manual;
  FrameClock clock(kInterval, manual.clock());
  FrameCount count(clock);
  clock.requestFrame();
  QCoreApplication::processEvents();
  ASSERT_EQ(count.frames, 1);
  const auto first = manual.now();
  for (int i = 0; i < 5; ++i) {
    clock.requestFrame();
    QCoreApplication::processEvents();
  }
  // The timer has waited its interval in real time, the clock not quite.
  manual.advance(kInterval - 1ms);
  FireTimersDueWithin(kPastTheInterval);
  EXPECT_EQ(count.frames, 1) << "too early";
  manual.advance(1ms);
  ASSERT_TRUE(QTest::qWaitFor([&] { return count.frames == 2; }, 5000));
  EXPECT_GE(count.lastAt - first, kInterval - 1ms);
  manual.advance(kInterval);
  FireTimersDueWithin(kPastTheInterval);
  EXPECT_EQ(count.frames, 2) << "one frame for all five";
}

TEST(FrameClockTest, AFrameBegunAtOnceTakesTheRequestsOfTheSamePass) {
  ManualClock manual;
  FrameClock clock(kInterval, manual.clock());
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
  ManualClock m_time;
  FrameClock m_clock{kInterval, m_time.clock()};
  FramePaintGate m_gate{m_window, m_clock};
};

TEST_F(FramePaintGateTest, HoldsRepaintsToOneAFrame) {
  m_gate.setActive(true);
  m_window.update();
  // With the clock standing still, only a paint that waits for no interval comes.
  ASSERT_TRUE(QTest::qWaitFor([&] { return m_paints.paints == 1 && !m_clock.open(); }, 5000))
      << "the first after a rest at once";
  for (int i = 0; i < 5; ++i) {
    m_window.update();
    m_window.repaint();
    QCoreApplication::processEvents();
  }
  FireTimersDueWithin(kPastTheInterval);
  EXPECT_EQ(m_paints.paints, 1) << "too early";
  m_time.advance(kInterval);
  ASSERT_TRUE(QTest::qWaitFor([&] { return m_paints.paints == 2; }, 5000));
  m_time.advance(kInterval);
  FireTimersDueWithin(kPastTheInterval);
  EXPECT_EQ(m_paints.paints, 2);
}

TEST_F(FramePaintGateTest, OffItPaintsWhatItHeldAtOnceAndHoldsNothingMore) {
  m_gate.setActive(true);
  m_window.update();
  ASSERT_TRUE(QTest::qWaitFor([&] { return m_paints.paints == 1 && !m_clock.open(); }, 5000));
  m_window.update();
  QCoreApplication::processEvents();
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
    m_time.advance(kInterval);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !m_clock.open() && m_clock.due(); }, 5000));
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
    EXPECT_EQ(childPaints.paints - before, c.atOnce ? 1 : 0) << c.what;
    // The held frame's interval ends.
    m_time.advance(kInterval);
    ASSERT_TRUE(QTest::qWaitFor([&] { return childPaints.paints - before == 1; }, 5000)) << c.what;
    m_time.advance(kInterval);
    FireTimersDueWithin(kPastTheInterval);
    EXPECT_EQ(childPaints.paints - before, 1) << c.what << ": once";
  }
}

// A field drawn through the cache looks as one drawn directly, in every look it takes, the first
// time and from the cache.
TEST(FieldFrameCacheStyleTest, FieldsLookAsDrawnDirectly) {
  auto image = [](QLineEdit& field) {
    return field.grab().toImage().convertToFormat(QImage::Format_ARGB32);
  };
  QWidget window;
  QLineEdit plain("0x00FF80", &window);
  QLineEdit cached("0x00FF80", &window);
  // Neither draws a caret or a focus frame that the other lacks.
  plain.setFocusPolicy(Qt::NoFocus);
  cached.setFocusPolicy(Qt::NoFocus);
  auto* style = new FieldFrameCacheStyle;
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

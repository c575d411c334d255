#pragma once

#include <gtest/gtest.h>

#include <QObject>
#include <QTest>
#include <QTimer>
#include <chrono>
#include <memory>

#include "ui/pick/pick_clock.h"

namespace tintora::test {

// A pick's time that stands still until the test moves it on: whatever a pick decides by its
// clock is the test's to choose, however slow the machine. Copies share the one time.
class ManualClock {
 public:
  using TimePoint = std::chrono::steady_clock::time_point;

  // What the code under test reads the time from.
  PickClock clock() const {
    return [time = m_time] { return *time; };
  }
  TimePoint now() const { return *m_time; }
  void advance(std::chrono::nanoseconds by) { *m_time += by; }

 private:
  // Well past the clock's epoch, which stands for "never" in what reads it.
  std::shared_ptr<TimePoint> m_time = std::make_shared<TimePoint>(std::chrono::hours(24));
};

// Runs the event loop until every timer that the code under test has running falls due within
// span has fired: a timer of the test's own, due after all of them, has. What they did then is
// what the manual clock let them do; a coarse timer may fire 5% late, and span must allow for it.
inline void FireTimersDueWithin(std::chrono::milliseconds span) {
  QObject context;
  bool fired = false;
  QTimer::singleShot(span, Qt::PreciseTimer, &context, [&fired] { fired = true; });
  ASSERT_TRUE(QTest::qWaitFor([&fired] { return fired; }, 10000));
}

}  // namespace tintora::test

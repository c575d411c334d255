#pragma once

#include <QObject>
#include <QTimer>
#include <chrono>
#include <cstdint>

#include "ui/pick/pick_clock.h"

class QEvent;
class QScreen;
class QWidget;

namespace tintora {

// The display's frames as a pick paints by them. A frame may begin at once when none began within
// the last interval; otherwise a request waits for that interval's end. frame() comes once the
// event loop is free again after a frame began, or at the interval's end, and answers every request
// made until then: the window's repaints and the loupe's moves follow the screen's refresh, not the
// pointer's reports, however many of those a frame sees.
class FrameClock : public QObject {
  Q_OBJECT

 public:
  using Clock = std::chrono::steady_clock;

  // The interval of the screen's refresh rate; 60 Hz where it reports none that makes sense.
  static std::chrono::nanoseconds IntervalOf(const QScreen* screen);

  // With a zero interval every frame is due at once. now: the time that the frames go by, and that
  // what paints by them (the loupe's footprint) reads.
  explicit FrameClock(std::chrono::nanoseconds interval, PickClock now = Clock::now,
                      QObject* parent = nullptr);

  Clock::time_point now() const { return m_now(); }

  std::chrono::nanoseconds interval() const { return m_interval; }
  void setInterval(std::chrono::nanoseconds interval) { m_interval = interval; }

  // Whether a frame may begin now: none began within the last interval (with a zero interval,
  // always).
  bool due() const;
  // A frame begins now; frame() comes when the event loop is free.
  void begin();
  // Whether a frame has begun and its frame() has yet to come: what paints now belongs to it.
  bool open() const { return m_open; }
  // Counts the frames: what painted in this one waits for the next.
  std::uint64_t number() const { return m_number; }
  // frame() comes once: as soon as the loop is free where a frame began or is due, else at the
  // interval's end; repeated requests before it change nothing.
  void requestFrame();

 signals:
  void frame();

 private:
  void endFrame();

  std::chrono::nanoseconds m_interval;
  PickClock m_now;
  QTimer m_timer;
  Clock::time_point m_last{};
  // A frame began and its frame() has yet to come.
  bool m_open = false;
  std::uint64_t m_number = 0;
};

// While on, holds the repaints of a top-level window to the frames of a clock: the repaint Qt asks
// for, at once or later, goes ahead where a frame is open or due, and otherwise waits for the next
// frame, and every change made until then goes with that one repaint and flush. Off, the window
// paints as Qt has it paint, and what it held goes now.
class FramePaintGate : public QObject {
  Q_OBJECT

 public:
  FramePaintGate(QWidget& window, FrameClock& clock);

  void setActive(bool active);
  // Paints widget, one of the window's, at once where the window may paint now, as
  // QWidget::repaint() does; where its repaint would wait for the next frame, it only joins the
  // changes held for it, without a request to the window for every move.
  void repaint(QWidget& widget);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void paintHeld();
  void frameCame();

  QWidget& m_window;
  FrameClock& m_clock;
  bool m_active = false;
  bool m_held = false;
  bool m_painting = false;
};

}  // namespace tintora

#include "ui/pick/frame_pacing.h"

#include <QCoreApplication>
#include <QEvent>
#include <QScreen>
#include <QWidget>
#include <algorithm>
#include <utility>

namespace tintora {

std::chrono::nanoseconds FrameClock::IntervalOf(const QScreen* screen) {
  constexpr qreal kFallbackHz = 60;
  constexpr qreal kFastestHz = 1000;
  qreal hz = screen != nullptr ? screen->refreshRate() : 0;
  // Some servers report 0, or nonsense, for a virtual screen.
  if (!(hz >= 1)) hz = kFallbackHz;
  hz = std::min(hz, kFastestHz);
  return std::chrono::nanoseconds(static_cast<long long>(1e9 / hz));
}

FrameClock::FrameClock(std::chrono::nanoseconds interval, PickClock now, QObject* parent)
    : QObject(parent), m_interval(interval), m_now(std::move(now)) {
  m_timer.setSingleShot(true);
  m_timer.setTimerType(Qt::PreciseTimer);
  connect(&m_timer, &QTimer::timeout, this, &FrameClock::endFrame);
}

bool FrameClock::due() const {
  return m_interval.count() <= 0 || (!m_open && now() - m_last >= m_interval);
}

void FrameClock::begin() {
  m_last = now();
  ++m_number;
  m_open = true;
  // Once the change that began it is complete: the first move after a rest shows without delay.
  m_timer.start(0);
}

void FrameClock::requestFrame() {
  if (m_open || m_timer.isActive()) return;
  if (due()) {
    begin();
    return;
  }
  m_timer.start(std::chrono::ceil<std::chrono::milliseconds>(m_last + m_interval - now()));
}

void FrameClock::endFrame() {
  // A frame that waited for its interval begins as it ends, once the interval is over by this
  // clock's time: the timer only says when to look.
  if (!m_open) {
    const auto left = m_last + m_interval - now();
    if (left > std::chrono::nanoseconds::zero()) {
      m_timer.start(std::chrono::ceil<std::chrono::milliseconds>(left));
      return;
    }
    m_last = now();
    ++m_number;
  }
  m_open = false;
  emit frame();
}

FramePaintGate::FramePaintGate(QWidget& window, FrameClock& clock)
    : m_window(window), m_clock(clock) {
  connect(&m_clock, &FrameClock::frame, this, &FramePaintGate::frameCame);
}

void FramePaintGate::setActive(bool active) {
  if (active == m_active) return;
  m_active = active;
  if (m_active) {
    m_window.installEventFilter(this);
    return;
  }
  m_window.removeEventFilter(this);
  if (m_held) paintHeld();
}

void FramePaintGate::repaint(QWidget& widget) {
  // Held, the repaint would be held too, until the frame that paints what the gate holds.
  if (m_active && m_held && !m_clock.open() && !m_clock.due()) {
    widget.update();
    return;
  }
  widget.repaint();
}

bool FramePaintGate::eventFilter(QObject* watched, QEvent* event) {
  // Qt paints a window's dirty widgets and flushes them when the window gets an update request:
  // posted for update(), sent at once for repaint().
  if (watched != &m_window || event->type() != QEvent::UpdateRequest || m_painting) return false;
  // At once within a frame that has begun, as the first change after a rest does, also where the
  // loupe began it: the change shows without delay, and Qt's own later request in the same pass
  // of the event loop finds nothing left to paint.
  if (!m_clock.open() && m_clock.due()) m_clock.begin();
  if (m_clock.open()) return false;
  m_held = true;
  m_clock.requestFrame();
  return true;
}

void FramePaintGate::frameCame() {
  if (m_held) paintHeld();
}

void FramePaintGate::paintHeld() {
  m_held = false;
  m_painting = true;
  QEvent request(QEvent::UpdateRequest);
  QCoreApplication::sendEvent(&m_window, &request);
  m_painting = false;
}

}  // namespace tintora

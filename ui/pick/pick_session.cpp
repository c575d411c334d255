#include "ui/pick/pick_session.h"

#include <QWidget>
#include <vector>

#include "model/pointer_step.h"
#include "ui/pick/loupe.h"

namespace tintora {

PickSession::PickSession(QWidget& window, ScreenAccess access, bool loupe)
    : m_window(window),
      m_screenDC(std::move(access.dc)),
      m_service(std::move(access.service)),
      m_grabWatch(std::move(access.grabWatch)),
      m_frames(FrameClock::IntervalOf(window.screen())),
      m_paintGate(window, m_frames) {
  if (m_grabWatch) {
    m_grabWatch->setEndedHandler([this](std::uintptr_t nativeWindow) { grabEnded(nativeWindow); });
  }
  if (m_screenDC && loupe) {
    m_loupe = new Loupe(&m_window, m_frames);
    m_settle.setSingleShot(true);
    m_settle.setInterval(Loupe::kSettle);
    connect(&m_settle, &QTimer::timeout, this, &PickSession::settled);
  }
}

// The loupe follows this session's clock, and goes with it.
PickSession::~PickSession() { delete m_loupe; }

bool PickSession::start() {
  if (m_service || m_picking) return false;
  // The window itself holds the pointer from here on, wherever it goes, with the cross shape.
  m_window.grabMouse(Qt::CrossCursor);
  // Every move is now reported to the window, with where the pointer went. (No screen once the
  // window has closed.)
  if (m_screenDC) m_screenDC->setPointerHeld(true);
  m_picking = true;
  // The window may have moved to a screen of another refresh rate since the last pick.
  m_frames.setInterval(FrameClock::IntervalOf(m_window.screen()));
  m_paintGate.setActive(true);
  return true;
}

void PickSession::holdKeyboard() {
  // No button is held: the moves come only while the window tracks the mouse. The next key ends
  // this pick, or the next click at its release, and the keyboard comes here until then.
  m_window.setMouseTracking(true);
  m_window.grabKeyboard();
  m_byKeyboard = true;
}

void PickSession::end() {
  if (m_loupe) {
    m_settle.stop();
    m_loupe->hide();
  }
  if (QWidget::mouseGrabber() == &m_window) m_window.releaseMouse();
  if (m_screenDC) m_screenDC->setPointerHeld(false);
  if (QWidget::keyboardGrabber() == &m_window) m_window.releaseKeyboard();
  if (m_byKeyboard) m_window.setMouseTracking(false);
  m_picking = false;
  m_byKeyboard = false;
  m_endsAtRelease = false;
  // What the last moves changed shows now.
  m_paintGate.setActive(false);
}

void PickSession::close() {
  // A pick still under way (Alt+F4 during a drag) must not read from the released screen.
  end();
  m_screenDC.reset();
  // No answer may arrive at a closed window.
  m_service.reset();
}

void PickSession::grabEnded(std::uintptr_t nativeWindow) {
  // The window system dropped the grab behind Qt's back: without this, Qt would keep the cross
  // over the whole window and hand it the next click, which would pick nothing and end nothing.
  if (nativeWindow == m_window.internalWinId()) end();
}

std::optional<std::uint32_t> PickSession::pickUnderPointer(ColorWord shown, PickAs mode) {
  if (!m_screenDC) return std::nullopt;
  const auto pointer = m_screenDC->GetCursorPos();
  if (m_loupe && pointer) return pickThroughLoupe(*pointer, shown, mode);
  if (m_loupe) m_loupe->hide();
  if (!pointer) return ScreenDC::kReadFailed;
  const std::uint32_t pixel = m_screenDC->GetPixel(pointer->x, pointer->y);
  // The profile after the pixel: a profile switched before the read counts for it. Without the
  // loupe a pick of the screen's values needs none.
  if (mode == PickAs::kScreen) return pixel;
  return PickPixel(mode, pixel, m_screenDC->profileAt(*pointer)).color;
}

MonitorProfile PickSession::profileUnderPointer() {
  if (!m_screenDC) return {};
  const auto pointer = m_screenDC->GetCursorPos();
  return pointer ? m_screenDC->profileAt(*pointer) : MonitorProfile{};
}

std::optional<std::uint32_t> PickSession::pickThroughLoupe(ScreenPoint pointer, ColorWord shown,
                                                           PickAs mode) {
  // One read serves the pick and the loupe: the pick's pixel is the area's centre.
  ScreenArea area = m_screenDC->readArea(pointer, Loupe::kRadius);
  const bool underLoupe = m_loupe->covers(pointer);
  if (m_loupe->markOwnPixels(area)) {
    m_settle.stop();
    // One look-up serves the pick and the loupe's readout of both values.
    PixelPick pick = PickPixel(mode, area.centerColor(), m_screenDC->profileAt(pointer));
    m_loupe->showArea(area, pick.color & kMaxColor, std::move(pick.lines));
    return pick.color;
  }
  const std::optional<std::uint32_t> beneath =
      underLoupe ? readBeneathLoupe(area, shown, mode) : std::optional<std::uint32_t>{};
  // Until the pixel can be read, the lines it showed last.
  if (!beneath) m_loupe->showArea(area, shown, m_loupe->shownLines());
  // Picked again once the place has settled, unless the pointer moves on first: also after a read
  // beneath the loupe, since a window that the display cleared there may paint itself only later.
  m_settle.start();
  return beneath;
}

std::optional<std::uint32_t> PickSession::readBeneathLoupe(ScreenArea& area, ColorWord shown,
                                                           PickAs mode) {
  const ScreenPoint center = area.center;
  // What the screen shows there once the loupe's last picture is on it.
  m_screenDC->waitForWindows();
  const std::uint32_t withLoupe = m_screenDC->GetPixel(center.x, center.y);
  // In the area's way, the loupe moves off at once; its centre cell shows no pixel for now.
  m_loupe->showArea(area, shown, m_loupe->shownLines());
  m_screenDC->waitForWindows();
  const std::uint32_t beneath = m_screenDC->GetPixel(center.x, center.y);
  if (beneath == withLoupe) return std::nullopt;
  area.pixels[static_cast<std::size_t>(area.radius * area.side() + area.radius)] = beneath;
  PixelPick pick = PickPixel(mode, beneath, m_screenDC->profileAt(center));
  m_loupe->showArea(area, pick.color & kMaxColor, std::move(pick.lines));
  return pick.color;
}

void PickSession::stepPointer(int dx, int dy) {
  if (!m_screenDC) return;
  const auto from = m_screenDC->GetCursorPos();
  const auto display = m_screenDC->displaySize();
  if (!from || !display) return;
  const Point to = StepWithin({from->x, from->y}, dx, dy, {0, 0, display->width, display->height});
  // Against an edge the pointer stays, and a pointer that stays reports no move.
  if (to.x != from->x || to.y != from->y) m_screenDC->warpPointer({to.x, to.y});
}

void PickSession::askDesktop(PickService::AnswerHandler handler) {
  m_service->requestPick(static_cast<std::uintptr_t>(m_window.winId()), std::move(handler));
}

bool PickSession::cancelDesktopPick() {
  if (!m_service || !m_service->pickPending()) return false;
  m_service->cancelPick();
  return true;
}

}  // namespace tintora

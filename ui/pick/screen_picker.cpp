#include "ui/pick/screen_picker.h"

#include <QKeyEvent>
#include <QPushButton>
#include <QWidget>

#include "model/color_management/pixel_pick.h"
#include "model/pointer_step.h"
#include "ui/controls/picker_button.h"
#include "ui/pick/aim_step.h"
#include "ui/pick/loupe.h"

namespace tintora {
namespace {}  // namespace

ScreenPicker::ScreenPicker(Window window, std::unique_ptr<ScreenDC> screen,
                           std::unique_ptr<GrabWatch> grabWatch, bool loupe, PickAs pickAs,
                           PickClock clock)
    : m_window(std::move(window)),
      m_screenDC(std::move(screen)),
      m_grabWatch(std::move(grabWatch)),
      m_frames(FrameClock::IntervalOf(m_window.widget.screen()), std::move(clock)),
      m_paintGate(m_window.widget, m_frames),
      m_pickAs(pickAs) {
  if (m_grabWatch) {
    m_grabWatch->setEndedHandler([this](std::uintptr_t nativeWindow) { grabEnded(nativeWindow); });
  }
  if (loupe) {
    m_loupe = new Loupe(&m_window.widget, m_frames);
    m_settle.setSingleShot(true);
    m_settle.setInterval(Loupe::kSettle);
    connect(&m_settle, &QTimer::timeout, this, &ScreenPicker::pointerMoved);
  }
  showPickMode();
}

// The loupe follows this picker's clock, and goes with it.
ScreenPicker::~ScreenPicker() { delete m_loupe; }

void ScreenPicker::press() { start(); }

void ScreenPicker::pressByKey() {
  const Shown before = m_window.shown();
  if (!start()) return;
  holdKeyboard();
  m_beforeKeyboardPick = before;
  // As a press picks where it is, the key picks under the pointer at once, loupe and all.
  pointerMoved();
}

bool ScreenPicker::start() {
  if (m_picking) return false;
  QWidget& window = m_window.widget;
  // The window itself holds the pointer from here on, wherever it goes, with the cross shape.
  window.grabMouse(Qt::CrossCursor);
  // Every move is now reported to the window, with where the pointer went. (No screen once the
  // window has closed.)
  if (m_screenDC) m_screenDC->setPointerHeld(true);
  m_picking = true;
  // The window may have moved to a screen of another refresh rate since the last pick.
  m_frames.setInterval(FrameClock::IntervalOf(window.screen()));
  m_paintGate.setActive(true);
  // The button lost its own grab and never sees the release: it must not stay drawn pressed.
  m_window.button.setDown(false);
  return true;
}

void ScreenPicker::holdKeyboard() {
  // No button is held: the moves come only while the window tracks the mouse. The next key ends
  // this pick, or the next click at its release, and the keyboard comes here until then.
  m_window.widget.setMouseTracking(true);
  m_window.widget.grabKeyboard();
  m_byKeyboard = true;
}

bool ScreenPicker::takeKey(const QKeyEvent& event) {
  if (!m_byKeyboard) return false;
  if (const auto step = AimStepOfKey(event.key(), event.modifiers())) {
    stepPointer(step->x, step->y);
    return true;
  }
  switch (event.key()) {
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
      end();
      break;
    case Qt::Key_Escape:
      cancelKeyboardPick();
      break;
    default:
      break;  // nothing is typed anywhere while the pointer picks
  }
  return true;
}

bool ScreenPicker::takePress() {
  // The click that ends a pick started from the keyboard, at its release.
  if (!m_byKeyboard) return false;
  m_endsAtRelease = true;
  return true;
}

bool ScreenPicker::endsAtRelease(Qt::MouseButton button) const {
  return m_endsAtRelease || IsPickButton(button);
}

void ScreenPicker::cancelKeyboardPick() {
  end();
  emit restored(m_beforeKeyboardPick);
}

void ScreenPicker::pointerMoved() {
  // Between the press and the release of the click that ends a keyboard pick, the pick stands.
  if (!m_picking || m_endsAtRelease) return;
  if (QWidget::mouseGrabber() != &m_window.widget) {
    // The grab went away without a release: the pick is over rather than left half alive.
    end();
    return;
  }
  if (const auto color = pickUnderPointer(m_window.shown().color)) emit picked(*color);
}

void ScreenPicker::end() {
  QWidget& window = m_window.widget;
  if (m_loupe) {
    m_settle.stop();
    m_loupe->hide();
  }
  if (QWidget::mouseGrabber() == &window) window.releaseMouse();
  if (m_screenDC) m_screenDC->setPointerHeld(false);
  if (QWidget::keyboardGrabber() == &window) window.releaseKeyboard();
  if (m_byKeyboard) window.setMouseTracking(false);
  m_picking = false;
  m_byKeyboard = false;
  m_endsAtRelease = false;
  // What the last moves changed shows now.
  m_paintGate.setActive(false);
}

void ScreenPicker::close() {
  // A pick still under way (Alt+F4 during a drag) must not read from the released screen.
  end();
  m_screenDC.reset();
}

void ScreenPicker::grabEnded(std::uintptr_t nativeWindow) {
  // The window system dropped the grab behind Qt's back: without this, Qt would keep the cross
  // over the whole window and hand it the next click, which would pick nothing and end nothing.
  if (nativeWindow == m_window.widget.internalWinId()) end();
}

void ScreenPicker::setPickAs(PickAs mode) {
  m_pickAs = mode;
  showPickMode();
}

void ScreenPicker::showPickMode() {
  // The layout's hint first, as the catalogues translate it, then what a pick gives.
  const QString hint = tr("Click here and Drag your mouse to pick pixel color...");
  m_window.button.setToolTip(
      hint + QLatin1Char('\n') +
      (m_pickAs == PickAs::kSrgb
           ? tr("Picks give sRGB, converted through the colour profile of the monitor under the "
                "pointer.")
           : tr("Picks give screen values, as the screen holds them.")));
}

PickChoice ScreenPicker::menuChoice() {
  PickChoice choice{m_pickAs, true, {}};
  const MonitorProfile monitor = profileUnderPointer();
  if (monitor.profile) {
    const QString name = QString::fromStdString(monitor.profile->description());
    choice.srgbText = name.isEmpty() ? tr("Pick sRGB, through the monitor's colour profile")
                                     : tr("Pick sRGB, through “%1”").arg(name);
    return choice;
  }
  QString reason = tr("this monitor has no colour profile");
  if (monitor.refusal) {
    switch (*monitor.refusal) {
      case ProfileRefusal::kNotRgbDisplay:
        reason = tr("the profile is not an RGB display profile");
        break;
      case ProfileRefusal::kUnreadable:
        reason = tr("the profile cannot be read");
        break;
      case ProfileRefusal::kTruncated:
        reason = tr("the profile is cut short");
        break;
      case ProfileRefusal::kTooLarge:
        reason = tr("the profile is larger than 16 MiB");
        break;
    }
  }
  choice.srgbText = tr("Pick sRGB (%1)").arg(reason);
  return choice;
}

std::optional<std::uint32_t> ScreenPicker::pickUnderPointer(ColorWord shown) {
  if (!m_screenDC) return std::nullopt;
  const auto pointer = m_screenDC->GetCursorPos();
  if (m_loupe && pointer) return pickThroughLoupe(*pointer, shown);
  if (m_loupe) m_loupe->hide();
  if (!pointer) return ScreenDC::kReadFailed;
  const std::uint32_t pixel = m_screenDC->GetPixel(pointer->x, pointer->y);
  // The profile after the pixel: a profile switched before the read counts for it. Without the
  // loupe a pick of the screen's values needs none.
  if (m_pickAs == PickAs::kScreen) return pixel;
  return PickPixel(m_pickAs, pixel, m_screenDC->profileAt(*pointer)).color;
}

MonitorProfile ScreenPicker::profileUnderPointer() {
  if (!m_screenDC) return {};
  const auto pointer = m_screenDC->GetCursorPos();
  return pointer ? m_screenDC->profileAt(*pointer) : MonitorProfile{};
}

std::optional<std::uint32_t> ScreenPicker::pickThroughLoupe(ScreenPoint pointer, ColorWord shown) {
  // One read serves the pick and the loupe: the pick's pixel is the area's centre.
  ScreenArea area = m_screenDC->readArea(pointer, Loupe::kRadius);
  const bool underLoupe = m_loupe->covers(pointer);
  if (m_loupe->markOwnPixels(area)) {
    m_settle.stop();
    // One look-up serves the pick and the loupe's readout of both values.
    PixelPick pick = PickPixel(m_pickAs, area.centerColor(), m_screenDC->profileAt(pointer));
    m_loupe->showArea(area, pick.color & kMaxColor, std::move(pick.lines));
    return pick.color;
  }
  const std::optional<std::uint32_t> beneath =
      underLoupe ? readBeneathLoupe(area, shown) : std::optional<std::uint32_t>{};
  // Until the pixel can be read, the lines it showed last.
  if (!beneath) m_loupe->showArea(area, shown, m_loupe->shownLines());
  // Picked again once the place has settled, unless the pointer moves on first: also after a read
  // beneath the loupe, since a window that the display cleared there may paint itself only later.
  m_settle.start();
  return beneath;
}

std::optional<std::uint32_t> ScreenPicker::readBeneathLoupe(ScreenArea& area, ColorWord shown) {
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
  PixelPick pick = PickPixel(m_pickAs, beneath, m_screenDC->profileAt(center));
  m_loupe->showArea(area, pick.color & kMaxColor, std::move(pick.lines));
  return pick.color;
}

void ScreenPicker::stepPointer(int dx, int dy) {
  if (!m_screenDC) return;
  const auto from = m_screenDC->GetCursorPos();
  const auto display = m_screenDC->displaySize();
  if (!from || !display) return;
  const Point to = StepWithin({from->x, from->y}, dx, dy, {0, 0, display->width, display->height});
  // Against an edge the pointer stays, and a pointer that stays reports no move.
  if (to.x != from->x || to.y != from->y) m_screenDC->warpPointer({to.x, to.y});
}

}  // namespace tintora

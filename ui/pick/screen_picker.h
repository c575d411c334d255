#pragma once

#include <QTimer>
#include <cstdint>
#include <memory>
#include <optional>

#include "model/color_management/display_profile.h"
#include "model/color_model.h"
#include "platform/base/grab_watch.h"
#include "platform/base/screen_dc.h"
#include "ui/pick/frame_pacing.h"
#include "ui/pick/picker.h"

namespace tintora {

class Loupe;

// The pick that reads the screen itself: a press on Picker and a drag, where every move picks
// the pixel under the pointer and the release keeps it; or Space or Enter on Picker, where every
// move picks until the next click, Space or Enter keeps the pick, the arrow keys move the pointer
// and Escape gives back what the window showed before. It holds the screen, the window system's
// watch on its grabs, the loupe and the timing of a pick where the loupe stood.
class ScreenPicker final : public Picker {
  Q_OBJECT

 public:
  // grabWatch: where the window system can end the pick's grab behind Qt's back, its watch.
  // clock: the time that the frames and the loupe's settling go by.
  ScreenPicker(Window window, std::unique_ptr<ScreenDC> screen,
               std::unique_ptr<GrabWatch> grabWatch, bool loupe, PickAs pickAs,
               PickClock clock = std::chrono::steady_clock::now);
  ~ScreenPicker() override;

  void press() override;
  void pressByKey() override;
  bool takeKey(const QKeyEvent& event) override;
  bool takePress() override;
  bool endsAtRelease(Qt::MouseButton button) const override;
  void pointerMoved() override;
  void end() override;
  void close() override;
  bool picking() const override { return m_picking; }

  PickAs pickAs() const override { return m_pickAs; }
  void setPickAs(PickAs mode) override;
  PickChoice menuChoice() override;

  void repaint(QWidget& widget) override { m_paintGate.repaint(widget); }

 private:
  // Starts a pick that holds the pointer; false where one runs already.
  bool start();
  // Makes the running pick one without a drag: the window tracks the pointer and takes the keys.
  void holdKeyboard();
  // Escape during a keyboard pick: over, and what the window showed before it back.
  void cancelKeyboardPick();
  void showPickMode();

  // The pick for the pointer now: the pixel's colour word as read (kReadFailed where it cannot be
  // read), in sRGB mode converted through the profile of the monitor under the pointer; or
  // nothing where it may still show the loupe, and the settle timer then picks again once the
  // place shows the screen again. shown is the colour that the window shows until then.
  std::optional<std::uint32_t> pickUnderPointer(ColorWord shown);
  std::optional<std::uint32_t> pickThroughLoupe(ScreenPoint pointer, ColorWord shown);
  // The pixel under a loupe that the pick found in its way: the loupe moves off first, and the
  // pixel is read once the display has done that. Nothing where it still shows what the loupe
  // showed there, as a window beneath that has yet to paint itself again does.
  std::optional<std::uint32_t> readBeneathLoupe(ScreenArea& area, ColorWord shown);
  // The colour profile of the monitor under the pointer.
  MonitorProfile profileUnderPointer();
  // An arrow key during a keyboard pick: the pointer moves by (dx, dy) device pixels, staying on
  // the display, and the window system's report of the move picks as any other move does.
  void stepPointer(int dx, int dy);
  void grabEnded(std::uintptr_t nativeWindow);

  Window m_window;
  std::unique_ptr<ScreenDC> m_screenDC;
  std::unique_ptr<GrabWatch> m_grabWatch;
  // Unless turned off; a child window of the window, which owns it.
  Loupe* m_loupe = nullptr;
  // While a pick runs, the window paints and the loupe follows by the display's frames rather
  // than on every move.
  FrameClock m_frames;
  FramePaintGate m_paintGate;
  // A pick whose pixel the loupe had lately covered, made again once that place has settled. The
  // loupe tells by the clock's time whether it has: a pick that comes too early waits again.
  QTimer m_settle;
  PickAs m_pickAs;
  bool m_picking = false;
  bool m_byKeyboard = false;
  // The press of the click that ends a keyboard pick: the pick stands, and the window holds the
  // pointer, until the click's release, which would reach whatever is under the pointer otherwise.
  bool m_endsAtRelease = false;
  // What a keyboard pick started from, which Escape gives back.
  Shown m_beforeKeyboardPick;
};

}  // namespace tintora

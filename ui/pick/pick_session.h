#pragma once

#include <QObject>
#include <QTimer>
#include <cstdint>
#include <memory>
#include <optional>

#include "model/color_model.h"
#include "model/display_profile.h"
#include "platform/screen_access.h"
#include "ui/pick/frame_pacing.h"

class QWidget;

namespace tintora {

class Loupe;

// The picks of one window and what they hold while they run: the screen that a drag or the
// keyboard reads, with its grabs, its loupe and the timing of a pick where the loupe stood; or the
// desktop's picker that the window asks instead. It answers each move with a colour to show now
// or with a wait, and says when a place that the loupe left has settled.
class PickSession : public QObject {
  Q_OBJECT

 public:
  // loupe: a loupe beside the pointer, where picks read the screen.
  PickSession(QWidget& window, ScreenAccess access, bool loupe);
  ~PickSession() override;

  // Whether the desktop picks, and the window only asks it.
  bool asksDesktop() const { return m_service != nullptr; }
  bool picking() const { return m_picking; }
  bool byKeyboard() const { return m_byKeyboard; }

  // Starts a pick that reads the screen as the pointer moves: the window holds the pointer. False
  // where one runs already or the desktop picks.
  bool start();
  // Makes the running pick one without a drag: the window tracks the pointer and takes the keys.
  void holdKeyboard();
  // The press of the click that ends a keyboard pick: the pick stands, and the window holds the
  // pointer, until the click's release, which would reach whatever is under the pointer otherwise.
  void endAtRelease() { m_endsAtRelease = m_byKeyboard; }
  bool endsAtRelease() const { return m_endsAtRelease; }
  // Every way a pick ends: releases whatever part of it is still held (also after its mouse grab
  // went away alone). Does nothing when no pick runs.
  void end();
  // Ends any pick and lets go of the screen and the desktop's picker: the window is closing.
  void close();

  // The pick for the pointer now: the pixel's colour word as read (kReadFailed where it cannot be
  // read), in sRGB mode converted through the profile of the monitor under the pointer; or
  // nothing where it may still show the loupe, and settled() then comes once the place shows the
  // screen again. shown is the colour that the window shows until then.
  std::optional<std::uint32_t> pickUnderPointer(ColorWord shown, PickAs mode);
  // The colour profile of the monitor under the pointer; none where the desktop picks.
  MonitorProfile profileUnderPointer();
  // An arrow key during a keyboard pick: the pointer moves by (dx, dy) device pixels, staying on
  // the display, and the window system's report of the move picks as any other move does.
  void stepPointer(int dx, int dy);

  // Repaints widget, one of the window's, at once, or with the frame that the window's changes
  // wait for while a pick holds them.
  void repaint(QWidget& widget) { m_paintGate.repaint(widget); }

  // Asks the desktop for one pick for the window; the handler runs once with its answer.
  void askDesktop(PickService::AnswerHandler handler);
  // Gives up on the pick that the desktop was asked for; false when none is asked for.
  bool cancelDesktopPick();

 signals:
  void settled();

 private:
  std::optional<std::uint32_t> pickThroughLoupe(ScreenPoint pointer, ColorWord shown, PickAs mode);
  // The pixel under a loupe that the pick found in its way: the loupe moves off first, and the
  // pixel is read once the display has done that. Nothing where it still shows what the loupe
  // showed there, as a window beneath that has yet to paint itself again does.
  std::optional<std::uint32_t> readBeneathLoupe(ScreenArea& area, ColorWord shown, PickAs mode);
  void grabEnded(std::uintptr_t nativeWindow);

  QWidget& m_window;
  std::unique_ptr<ScreenDC> m_screenDC;
  // Set instead of m_screenDC where the desktop picks and the program only asks.
  std::unique_ptr<PickService> m_service;
  // Beside m_screenDC where the window system can end the pick's grab on its own.
  std::unique_ptr<GrabWatch> m_grabWatch;
  // Beside m_screenDC unless turned off; a child window of m_window, which owns it.
  Loupe* m_loupe = nullptr;
  // While a pick reads the screen, the window paints and the loupe follows by the display's
  // frames rather than on every move.
  FrameClock m_frames;
  FramePaintGate m_paintGate;
  // A pick whose pixel the loupe had lately covered, made again once that place has settled.
  QTimer m_settle;
  bool m_picking = false;
  bool m_byKeyboard = false;
  bool m_endsAtRelease = false;
};

}  // namespace tintora

#pragma once

#include <QObject>
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>

#include "model/color_management/display_profile.h"
#include "model/color_model.h"
#include "platform/base/platform.h"
#include "ui/controls/color_box.h"
#include "ui/controls/color_swatch.h"
#include "ui/pick/pick_clock.h"

class QKeyEvent;
class QPushButton;
class QWidget;

namespace tintora {

// One way of picking a colour from the screen, as the window uses it: the window hands it its
// Picker button's presses, its own keys, presses, releases and pointer moves while a pick runs,
// and shows each colour it picks. How it reaches the screen is its own.
class Picker : public QObject {
  Q_OBJECT

 public:
  // What the window shows as a pick starts: the colour, and the list's entry, which the colour
  // alone cannot tell ("Window Text" rather than "Black").
  struct Shown {
    ColorWord color = 0;
    ColorBox::Choice list;
  };

  // The window that a picker serves: it holds the pointer and the keys during a pick, button is
  // its Picker button, and shown tells what it shows now.
  struct Window {
    QWidget& widget;
    QPushButton& button;
    std::function<Shown()> shown;
  };

  // The picker for the session's screen access: the screen reader's, or the desktop's where the
  // desktop picks. loupe: a loupe beside the pointer, where picks read the screen; pickAs: what a
  // pick gives at start, where the picker can convert; clock: the time that a pick's frames and
  // its loupe go by.
  static std::unique_ptr<Picker> open(Window window, ScreenAccess access, bool loupe, PickAs pickAs,
                                      PickClock clock = std::chrono::steady_clock::now);

  // A press of a mouse button on Picker.
  virtual void press() = 0;
  // Space or Enter on Picker.
  virtual void pressByKey() = 0;
  // A key, and a press of a mouse button, that reach the window: true where the picker takes it
  // and the window leaves it alone.
  virtual bool takeKey(const QKeyEvent& event) = 0;
  virtual bool takePress() = 0;
  // Whether a release of that button on the window ends the pick.
  virtual bool endsAtRelease(Qt::MouseButton button) const = 0;
  // The pointer moved over the window, or anywhere while the window holds it.
  virtual void pointerMoved() = 0;
  // Every way a pick ends, keeping what it picked: releases whatever is held. Does nothing when
  // no pick runs.
  virtual void end() = 0;
  // Ends any pick and lets go of the screen: the window is closing.
  virtual void close() = 0;
  // Whether a pick holds the pointer now.
  virtual bool picking() const = 0;

  // What a pick gives, the Picker's tooltip says it, and the swatch's menu offers the choice.
  virtual PickAs pickAs() const = 0;
  virtual void setPickAs(PickAs mode) = 0;
  virtual PickChoice menuChoice() = 0;

  // Repaints widget, one of the window's, at once, or with the frame that the window's changes
  // wait for while a pick holds them.
  virtual void repaint(QWidget& widget);

 signals:
  // A colour for the window to show.
  void picked(std::uint32_t color);
  // A pick given up: the window shows again what it showed before it.
  void restored(const tintora::Picker::Shown& before);
  // Something the user must be told that is no failure of the program.
  void notice(const QString& text);
};

}  // namespace tintora

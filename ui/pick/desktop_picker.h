#pragma once

#include <memory>

#include "platform/base/pick_service.h"
#include "ui/pick/picker.h"

namespace tintora {

// The pick that the desktop makes with a picker of its own, where the program cannot read the
// screen: a press on Picker asks the desktop for one pick, and the colour comes with its answer.
// While the desktop's picker is open, Picker reads "Waiting..."; another press on it, or Escape,
// gives up on the pick. A desktop that cannot pick is said in a notice. Nothing is dragged,
// nothing holds the pointer, and the desktop gives the colour as it is: there is nothing to
// convert.
class DesktopPicker final : public Picker {
  Q_OBJECT

 public:
  // note: a line that Picker's tooltip adds to its hint, such as why this picker picks.
  DesktopPicker(Window window, std::unique_ptr<PickService> service, QString note = {});

  void press() override { ask(); }
  void pressByKey() override { ask(); }
  bool takeKey(const QKeyEvent& event) override;
  bool takePress() override { return false; }
  bool endsAtRelease(Qt::MouseButton) const override { return false; }
  void pointerMoved() override {}
  void end() override {}
  void close() override;
  bool picking() const override { return false; }

  PickAs pickAs() const override { return PickAs::kScreen; }
  void setPickAs(PickAs) override {}
  PickChoice menuChoice() override;

 private:
  // Asks the desktop for one pick, or, while it is asked already, gives up on that.
  void ask();
  // Gives up on the pick that the desktop was asked for; false when none is asked for.
  bool cancelWait();
  // Picker shows while the desktop is asked, and says how to give up.
  void showWait(bool waiting);
  void answered(const PickService::Answer& answer);
  // The tooltip while nothing is asked: how to pick, and the note.
  QString hint() const;

  Window m_window;
  std::unique_ptr<PickService> m_service;
  QString m_note;
};

}  // namespace tintora

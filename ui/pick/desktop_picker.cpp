#include "ui/pick/desktop_picker.h"

#include <QKeyEvent>
#include <QPushButton>
#include <QWidget>

namespace tintora {
namespace {

// Where the desktop picks, a press only asks it to: there is no press and drag.
QString AskedPickToolTip() {
  return DesktopPicker::tr(
      "Click here, then pick a pixel with the desktop's own picker (dragging does not pick on "
      "this desktop)");
}

// What a press on Picker tells the user where the desktop cannot pick.
QString UnavailablePickText(PickService::Answer::Reason reason) {
  switch (reason) {
    case PickService::Answer::Reason::kSilent:
      return DesktopPicker::tr(
          "Picking a colour from the screen on Wayland needs the desktop portal "
          "(xdg-desktop-portal), and it did not answer");
    case PickService::Answer::Reason::kNoPortal:
      break;
  }
  return DesktopPicker::tr(
      "Picking a colour from the screen on Wayland needs the desktop portal (xdg-desktop-portal) "
      "with a backend that can pick colours, and none is running");
}

}  // namespace

DesktopPicker::DesktopPicker(Window window, std::unique_ptr<PickService> service, QString note)
    : m_window(std::move(window)), m_service(std::move(service)), m_note(std::move(note)) {
  m_window.button.setToolTip(hint());
}

QString DesktopPicker::hint() const {
  return m_note.isEmpty() ? AskedPickToolTip() : AskedPickToolTip() + QLatin1Char('\n') + m_note;
}

bool DesktopPicker::takeKey(const QKeyEvent& event) {
  return event.key() == Qt::Key_Escape && cancelWait();
}

void DesktopPicker::close() {
  // No answer may arrive at a closed window.
  m_service.reset();
}

PickChoice DesktopPicker::menuChoice() {
  return {PickAs::kScreen, false,
          tr("Pick sRGB (%1)").arg(tr("the desktop's picker gives the colour itself"))};
}

void DesktopPicker::ask() {
  // A press while the desktop's picker is open is how the user gives up on it.
  if (cancelWait() || !m_service) return;
  showWait(true);
  m_service->requestPick(static_cast<std::uintptr_t>(m_window.widget.winId()),
                         [this](const PickService::Answer& answer) { answered(answer); });
}

bool DesktopPicker::cancelWait() {
  if (!m_service || !m_service->pickPending()) return false;
  m_service->cancelPick();
  showWait(false);
  return true;
}

void DesktopPicker::showWait(bool waiting) {
  QPushButton& picker = m_window.button;
  // While the desktop's picker is open, however long the user takes there; then the layout's
  // caption again.
  //: Picker's caption while the desktop's picker is open; the button is 65 px wide at 8 pt.
  picker.setText(waiting ? tr("Waiting...") : tr("Picker"));
  picker.setToolTip(waiting ? tr("Waiting for a pixel from the desktop's own picker: click here "
                                 "again or press Esc to cancel")
                            : hint());
}

void DesktopPicker::answered(const PickService::Answer& answer) {
  using Outcome = PickService::Answer::Outcome;
  showWait(false);
  if (answer.outcome == Outcome::kPicked) emit picked(answer.color);
  if (answer.outcome == Outcome::kUnavailable) {
    // The box takes the release of a press still held: the button must not stay drawn pressed.
    m_window.button.setDown(false);
    // A desktop without the service is no failure of the program: information, not an error.
    emit notice(UnavailablePickText(answer.reason));
  }
}

}  // namespace tintora

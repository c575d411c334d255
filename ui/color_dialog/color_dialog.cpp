#include "ui/color_dialog/color_dialog.h"

#include <QApplication>
#include <QPointer>
#include <QScreen>
#include <string>
#include <vector>

#include "model/named_colors.h"
#include "platform/system_colors.h"
#include "ui/color_dialog/color_dialog_window.h"

namespace tintora {
namespace {

std::vector<std::string> ToLines(const QStringList& list) {
  std::vector<std::string> lines;
  lines.reserve(static_cast<std::size_t>(list.size()));
  for (const QString& line : list) lines.push_back(line.toStdString());
  return lines;
}

QStringList FromLines(const std::vector<std::string>& lines) {
  QStringList list;
  for (const std::string& line : lines) list << QString::fromStdString(line);
  return list;
}

// The window the dialog stands over: the active one, else the program's main window (its only
// top-level window that is not a dialog); null before there is any.
QWidget* OwnerWindow() {
  if (QWidget* active = QApplication::activeWindow()) return active;
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    if (widget->isVisible() && !widget->inherits("QDialog") && widget->isWindow()) return widget;
  }
  return nullptr;
}

}  // namespace

bool ColorDialog::Execute(const ColorDialogRunner& run) {
  ColorDialogRequest request;
  // A system colour value opens the dialog on the colour currently set for it.
  request.color = ColorOfSelection(Color, GetSysColor);
  request.customColors = ReadCustomColorSlots(ToLines(CustomColors));
  request.options = Options;
  const std::optional<ColorDialogResult> result = run(request);
  if (!result) return false;
  Color = result->color & kMaxColor;
  CustomColors = FromLines(WriteCustomColorLines(result->customColors));
  return true;
}

std::optional<ColorDialogResult> RunColorDialogWindow(const ColorDialogRequest& request) {
  QPointer<QWidget> owner = OwnerWindow();
  const QScreen* screen = owner ? owner->screen() : QGuiApplication::primaryScreen();
  ColorDialogWindow window(request);
  window.setWindowModality(Qt::ApplicationModal);
  if (screen != nullptr) window.placeOnMonitor(screen->geometry());
  const bool confirmed = window.exec() == QDialog::Accepted;
  // Back to where the user was, with the focus where it was in that window.
  if (owner) owner->activateWindow();
  if (!confirmed) return std::nullopt;
  return window.result();
}

}  // namespace tintora

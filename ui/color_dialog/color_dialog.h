#pragma once

#include <QFlags>
#include <QStringList>
#include <functional>
#include <optional>

#include "model/color_model.h"
#include "model/custom_colors.h"

namespace tintora {

enum ColorDialogOption : unsigned {
  cdFullOpen = 1u << 0,         // open with the colour editor expanded
  cdPreventFullOpen = 1u << 1,  // never expand: the Define button is disabled
  cdShowHelp = 1u << 2,         // show a Help button
  cdSolidColor = 1u << 3,       // on a true-colour screen every colour is solid already
  cdAnyColor = 1u << 4,
};
Q_DECLARE_FLAGS(ColorDialogOptions, ColorDialogOption)
Q_DECLARE_OPERATORS_FOR_FLAGS(ColorDialogOptions)

// What one run of the dialog starts from, and what a confirmed run gives back.
struct ColorDialogRequest {
  ColorWord color = 0;
  CustomColorSlots customColors{};
  ColorDialogOptions options;
};
struct ColorDialogResult {
  ColorWord color = 0;
  CustomColorSlots customColors{};
};

// Runs the dialog window modally on a request: the result on OK, nothing on Cancel or close.
using ColorDialogRunner =
    std::function<std::optional<ColorDialogResult>(const ColorDialogRequest& request)>;

// The colour dialog component: its settings carry over between runs as the component lives, and
// its custom colour slots travel as text lines "ColorA=..." .. "ColorP=...". It keeps everything
// in memory; nothing is ever written to disk.
class ColorDialog {
 public:
  // The initial colour going in, the chosen colour coming out.
  std::uint32_t Color = 0;
  ColorDialogOptions Options;
  QStringList CustomColors;

  // True when the user confirmed a colour; then Color and CustomColors hold what the dialog
  // left. On Cancel both keep their values.
  bool Execute(const ColorDialogRunner& run);
};

// The real runner: the colour dialog window, placed centred across the monitor of the active
// window (or the main window) and one third of the free height down, application-modal, with
// the previously active window activated again when it closes.
std::optional<ColorDialogResult> RunColorDialogWindow(const ColorDialogRequest& request);

}  // namespace tintora

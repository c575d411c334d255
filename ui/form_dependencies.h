#pragma once

#include "platform/screen_access.h"
#include "ui/color_dialog/color_dialog.h"

namespace tintora {

// What the window gets from outside rather than making itself: the screen it reads, with what the
// session's one choice of screen access brings along, and the modal windows it runs. Tests replace
// each one and script its answers, so nothing blocks on a modal loop.
struct FormDependencies {
  ScreenOpener openScreen = OpenScreen;
  // Runs the colour dialog window modally; the strip's dialog and the list's custom entry use it.
  ColorDialogRunner runColorDialog = RunColorDialogWindow;
  // A pick that reads the screen shows the loupe beside the pointer (--no-loupe turns it off).
  bool loupe = true;
  // What a pick gives at start (--pick-as); the swatch's menu changes it for the run.
  PickAs pickAs = PickAs::kScreen;
};

}  // namespace tintora

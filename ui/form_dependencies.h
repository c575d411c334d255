#pragma once

#include "platform/screen_dc.h"
#include "ui/controls/color_box.h"

namespace tintora {

// What the window gets from outside rather than making itself: the screen it reads and the modal
// windows it runs. Tests replace each one and script its answers, so nothing blocks on a modal
// loop.
struct FormDependencies {
  ScreenDCOpener openScreen = OpenDisplayDC;
  // The colour list's custom entry's dialog; while empty, every use of it counts as cancelled.
  CustomColorDialogRunner runCustomColorDialog;
};

}  // namespace tintora

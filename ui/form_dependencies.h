#pragma once

#include "platform/base/platform.h"
#include "platform/platform.h"
#include "ui/color_dialog/color_dialog.h"
#include "ui/pick/pick_clock.h"

namespace tintora {

// What the window gets from outside rather than making itself: what it takes of the platform,
// chosen once at start (the screen it reads, with what that way of reading brings along, and the
// clipboard reader), and the modal windows it runs. Tests replace each one and script its
// answers, so nothing blocks on a modal loop.
struct FormDependencies {
  // Without a platform's, a screen where nothing can be read.
  ScreenOpener openScreen = OpenUnreadableScreen;
  // Where the text fields ask another program for the clipboard's text; none: Qt's clipboard.
  SelectionReader* selectionReader = nullptr;
  // Runs the colour dialog window modally; the strip's dialog and the list's custom entry use it.
  ColorDialogRunner runColorDialog = RunColorDialogWindow;
  // A pick that reads the screen shows the loupe beside the pointer (--no-loupe turns it off).
  bool loupe = true;
  // What a pick gives at start (--pick-as); the swatch's menu changes it for the run.
  PickAs pickAs = PickAs::kScreen;
  // The time that a pick's frames and its loupe go by.
  PickClock pickClock = std::chrono::steady_clock::now;

  // The platform's screen and clipboard reader; it must outlive the window.
  void takeFrom(Platform& platform) {
    openScreen = [&platform] { return platform.openScreen(); };
    selectionReader = platform.selectionReader();
  }
};

}  // namespace tintora

#pragma once

#include "platform/screen_access.h"

namespace tintora {

// What the window gets from outside rather than making itself: the screen it reads and the modal
// windows it runs. Tests replace each one and script its answers, so nothing blocks on a modal
// loop.
struct FormDependencies {
  ScreenOpener openScreen = OpenScreen;
};

}  // namespace tintora

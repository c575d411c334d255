#pragma once

#include <memory>

#include "platform/base/screen_dc.h"

namespace tintora {

// A reader of the X display that the running QGuiApplication opened; null when Qt does not run
// on X11 or the display cannot be read.
std::unique_ptr<ScreenDC> OpenX11DC();

}  // namespace tintora

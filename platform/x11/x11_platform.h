#pragma once

#include <memory>

#include "platform/base/platform.h"

namespace tintora {

// The X11 platform of the running QGuiApplication, where Qt runs on xcb; null elsewhere. It owns
// the one filter on Qt's X events, which also refuses input that other clients send, says the X
// server's loss in one line, reads the screen on a connection of its own (Qt's where a second one
// is refused) and the clipboard on another, opened at the first paste.
std::unique_ptr<Platform> OpenX11Platform();

}  // namespace tintora

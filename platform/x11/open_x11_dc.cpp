#include "platform/x11/open_x11_dc.h"

#include <QtGui/qguiapplication_platform.h>

#include "platform/x11/display_name.h"
#include "platform/x11/qt_x11.h"
#include "platform/x11/xcb_screen_dc.h"

namespace tintora {

std::unique_ptr<ScreenDC> OpenX11DC() {
#if QT_CONFIG(xcb)
  auto* x11 = QtX11Application();
  if (x11 == nullptr) return nullptr;
  // A connection of its own to the display Qt opened: on Qt's, every reply first wakes Qt's
  // event reader thread, which costs a pick about a quarter of its time. Qt's connection is the
  // fallback when the name is unknown or a second connection is refused.
  const std::string name = DisplayName(x11->display());
  const char* displayNameOrNull = name.empty() ? nullptr : name.c_str();
  if (displayNameOrNull != nullptr) {
    if (auto dc = XcbScreenDC::connect(displayNameOrNull)) {
      dc->setWindowsConnection(x11->connection());
      return dc;
    }
  }
  auto dc = XcbScreenDC::borrow(x11->connection(), displayNameOrNull);
  if (dc) dc->setWindowsConnection(x11->connection());
  return dc;
#else
  return nullptr;
#endif
}

}  // namespace tintora

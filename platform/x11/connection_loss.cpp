#include <xcb/xcb.h>

#include <QtGlobal>
#include <cstdlib>

#include "platform/x11/display_check.h"
#include "platform/x11/qt_x11.h"

// Last: Xlib's macros (Bool, Status) break Qt's headers.
#include <X11/Xlib.h>

namespace tintora {
namespace {

xcb_connection_t* qtConnection = nullptr;

// Qt's own handler for Xlib's I/O errors says the connection broke and then hands over to Xlib's,
// which says it again in other words.
int SayConnectionBrokeAndExit(Display* /*display*/) {
  const int error = qtConnection != nullptr ? xcb_connection_has_error(qtConnection) : 0;
  qWarning("The X11 connection broke (error %d). Did the X11 server die?", error);
  std::exit(1);
}

}  // namespace

void ReportConnectionLossInOneLine() {
#if QT_CONFIG(xcb)
  auto* x11 = QtX11Application();
  if (x11 == nullptr || x11->display() == nullptr) return;
  qtConnection = x11->connection();
  XSetIOErrorHandler(SayConnectionBrokeAndExit);
#endif
}

}  // namespace tintora

/*
 * Listens to the application's native X events for signs that a pointer grab has ended, and passes
 * the window concerned to reportEnded. The filter is installed on construction, so the application
 * object must exist by then, and it is removed on destruction if that object is still there.
 */
#include "platform/x11/xcb_grab_watch.h"

#include <xcb/xcb.h>

#include <QCoreApplication>

namespace tintora {

XcbGrabWatch::XcbGrabWatch() { QCoreApplication::instance()->installNativeEventFilter(this); }

XcbGrabWatch::~XcbGrabWatch() {
  if (QCoreApplication::instance() != nullptr) {
    QCoreApplication::instance()->removeNativeEventFilter(this);
  }
}

bool XcbGrabWatch::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) {
  if (eventType != "xcb_generic_event_t") return false;
  const auto* event = static_cast<const xcb_generic_event_t*>(message);
  // The top bit marks an event that a client sent with SendEvent; without it both kinds match the
  // same case.
  switch (event->response_type & ~0x80) {
    case XCB_UNMAP_NOTIFY:
      reportEnded(reinterpret_cast<const xcb_unmap_notify_event_t*>(event)->window);
      break;
    case XCB_ENTER_NOTIFY:
    case XCB_LEAVE_NOTIFY: {
      const auto* crossing = reinterpret_cast<const xcb_enter_notify_event_t*>(event);
      if (crossing->mode == XCB_NOTIFY_MODE_UNGRAB) reportEnded(crossing->event);
      break;
    }
    default:
      break;
  }
  // Qt still handles every event itself.
  return false;
}

}  // namespace tintora

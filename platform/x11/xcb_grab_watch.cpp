#include "platform/x11/xcb_grab_watch.h"

#include "platform/x11/pointer_report.h"

namespace tintora {

void XcbGrabWatch::read(const xcb_generic_event_t& event) {
  // Only the server's own unmap or ungrab ends a pick; another client may send either.
  if (IsSent(event)) return;
  switch (event.response_type) {
    case XCB_UNMAP_NOTIFY:
      reportEnded(reinterpret_cast<const xcb_unmap_notify_event_t&>(event).window);
      break;
    case XCB_ENTER_NOTIFY:
    case XCB_LEAVE_NOTIFY: {
      const auto& crossing = reinterpret_cast<const xcb_enter_notify_event_t&>(event);
      if (crossing.mode == XCB_NOTIFY_MODE_UNGRAB) reportEnded(crossing.event);
      break;
    }
    default:
      break;
  }
}

}  // namespace tintora

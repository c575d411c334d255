#include "platform/x11/xcb_grab_watch.h"

namespace tintora {

void XcbGrabWatch::read(const xcb_generic_event_t& event) {
  switch (event.response_type & ~0x80) {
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

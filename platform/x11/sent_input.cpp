#include "platform/x11/sent_input.h"

#include "platform/x11/pointer_report.h"

namespace tintora {

bool IsSentInput(const xcb_generic_event_t& event) {
  if (!IsSent(event)) return false;
  switch (event.response_type & ~kSentBit) {
    case XCB_KEY_PRESS:
    case XCB_KEY_RELEASE:
    case XCB_BUTTON_PRESS:
    case XCB_BUTTON_RELEASE:
    case XCB_MOTION_NOTIFY:
    case XCB_ENTER_NOTIFY:
    case XCB_LEAVE_NOTIFY:
    case XCB_FOCUS_IN:
    case XCB_FOCUS_OUT:
    case XCB_GE_GENERIC:
      return true;
    default:
      // A window manager's sent ConfigureNotify and close request are how it speaks to clients.
      return false;
  }
}

}  // namespace tintora

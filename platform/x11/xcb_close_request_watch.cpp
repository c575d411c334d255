/*
 * Picks close requests out of the X events passed to read() and hands the window's id to a
 * callback. Both atoms are interned once, at construction, so an event costs only comparisons.
 */
#include "platform/x11/xcb_close_request_watch.h"

#include "platform/x11/xcb_reply.h"

namespace tintora {

XcbCloseRequestWatch::XcbCloseRequestWatch(XcbEventFilter& events, xcb_connection_t* connection,
                                           Requested requested)
    : XcbEventReader(events),
      m_protocols(InternAtom(connection, "WM_PROTOCOLS")),
      m_deleteWindow(InternAtom(connection, "WM_DELETE_WINDOW")),
      m_requested(std::move(requested)) {}

void XcbCloseRequestWatch::read(const xcb_generic_event_t& event) {
  // The window manager sends its request: a sent message is the normal case here.
  if ((event.response_type & 0x7F) != XCB_CLIENT_MESSAGE) return;
  const auto& client = reinterpret_cast<const xcb_client_message_event_t&>(event);
  // WM_PROTOCOLS messages also carry other protocols, so the first data word must match too.
  if (client.format == 32 && client.type == m_protocols &&
      client.data.data32[0] == m_deleteWindow) {
    m_requested(client.window);
  }
}

}  // namespace tintora

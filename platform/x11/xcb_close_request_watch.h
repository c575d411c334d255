#pragma once

#include <xcb/xcb.h>

#include "platform/base/close_request_watch.h"
#include "platform/x11/xcb_event_reader.h"

namespace tintora {

// The window manager's close requests (WM_DELETE_WINDOW) among Qt's X events.
class XcbCloseRequestWatch final : public CloseRequestWatch, public XcbEventReader {
 public:
  XcbCloseRequestWatch(XcbEventFilter& events, xcb_connection_t* connection, Requested requested);

 private:
  void read(const xcb_generic_event_t& event) override;

  xcb_atom_t m_protocols;
  xcb_atom_t m_deleteWindow;
  Requested m_requested;
};

}  // namespace tintora

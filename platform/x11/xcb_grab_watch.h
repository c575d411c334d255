#pragma once

#include "platform/base/grab_watch.h"
#include "platform/x11/xcb_event_reader.h"

namespace tintora {

// Reads Qt's X events before Qt does: the UnmapNotify of a window, and the core crossing events
// in Ungrab mode that the server sends to the grab window when a pointer grab ends, an XInput
// grab of the master pointer included. XInput's own crossing events are no help: the server
// also sends them in Ungrab mode for a slave device whose implicit grab Qt's grab replaces.
class XcbGrabWatch final : public GrabWatch, public XcbEventReader {
 public:
  explicit XcbGrabWatch(XcbEventFilter& events) : XcbEventReader(events) {}

 private:
  void read(const xcb_generic_event_t& event) override;
};

}  // namespace tintora

#pragma once

#include <cstdint>
#include <optional>

#include "platform/x11/pointer_report.h"
#include "platform/x11/xcb_event_reader.h"

namespace tintora {

// The pointer's moves as the X server reports them to the program's windows, read from Qt's X
// events before Qt handles them. While the program holds the pointer every move is reported, and
// the report that has just come is where the move that Qt is about to deliver put the pointer.
class XcbPointerReports final : public XcbEventReader {
 public:
  // inputOpcode: the XInputExtension's major opcode on the display, 0 where it has none.
  XcbPointerReports(XcbEventFilter& events, std::uint8_t inputOpcode)
      : XcbEventReader(events), m_inputOpcode(inputOpcode) {}

  // The latest report that has come since the last take or forget, and is gone once taken: a pick
  // that no report brought (a timer's, or Qt's own move after a window moved) finds none.
  std::optional<PointerReport> take();
  // Drops the latest report: the pointer is known to have moved since (a warp).
  void forget() { m_latest.reset(); }

 private:
  void read(const xcb_generic_event_t& event) override;

  std::uint8_t m_inputOpcode;
  std::optional<PointerReport> m_latest;
};

}  // namespace tintora

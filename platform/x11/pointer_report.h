#pragma once

#include <xcb/xcb.h>

#include <cstddef>
#include <cstdint>
#include <optional>

namespace tintora {

// Where an X event says the pointer is: the root window it is on (none where the event puts it on
// another screen than its window's) and the position there, in that root's pixels.
struct PointerReport {
  std::uint32_t root = 0;
  int x = 0;
  int y = 0;
  friend bool operator==(const PointerReport&, const PointerReport&) = default;
};

// The bit of an event's type that says another client made it and sent it (SendEvent), with
// whatever it holds; the server sets it, so no sent event passes for the server's own.
inline constexpr std::uint8_t kSentBit = 0x80;
bool IsSent(const xcb_generic_event_t& event);

// The pointer's place in a motion or button event, of the core protocol or of XInput 2
// (inputOpcode: the XInputExtension's major opcode, 0 where the server has none), as XCB hands the
// event out; an XInput 2 position's fraction is dropped, as the core protocol drops it. Nothing
// for any other event, for one too short to hold a position, and for a sent one.
std::optional<PointerReport> PointerReportOf(const xcb_generic_event_t& event,
                                             std::uint8_t inputOpcode);

// The bytes XCB allocates for an event: 32 and the full sequence number after them, and for an
// extension's generic event its further data after that.
std::size_t XcbEventSize(const xcb_generic_event_t& event);

}  // namespace tintora

#include "platform/x11/pointer_report.h"

#include <X11/extensions/XI2.h>
#include <xcb/xcb.h>

#include <cstring>

namespace tintora {
namespace {

// An XInput 2 device event on the wire: evtype at byte 8, root at 20, root_x and root_y (16.16
// fixed point) at 32 and 36. XCB puts the 32-bit full sequence number after the first 32 bytes,
// so what the wire has from byte 32 on lies 4 bytes further in XCB's copy.
constexpr std::size_t kEventTypeAt = 8;
constexpr std::size_t kRootAt = 20;
constexpr std::size_t kRootXAt = 32 + sizeof(std::uint32_t);
constexpr std::size_t kRootYAt = kRootXAt + 4;

template <typename T>
T Field(const xcb_generic_event_t& event, std::size_t at) {
  T value;
  std::memcpy(&value, reinterpret_cast<const char*>(&event) + at, sizeof value);
  return value;
}

// A 16.16 fixed-point coordinate's whole pixel, rounded down as the core protocol's is.
int WholePixel(std::int32_t fixed) { return fixed >> 16; }

std::optional<PointerReport> InputReport(const xcb_generic_event_t& event,
                                         std::uint8_t inputOpcode) {
  const auto& generic = reinterpret_cast<const xcb_ge_generic_event_t&>(event);
  if (inputOpcode == 0 || generic.extension != inputOpcode) return std::nullopt;
  switch (Field<std::uint16_t>(event, kEventTypeAt)) {
    case XI_Motion:
    case XI_ButtonPress:
    case XI_ButtonRelease:
      break;
    default:
      return std::nullopt;
  }
  if (XcbEventSize(event) < kRootYAt + sizeof(std::int32_t)) return std::nullopt;
  return PointerReport{Field<std::uint32_t>(event, kRootAt),
                       WholePixel(Field<std::int32_t>(event, kRootXAt)),
                       WholePixel(Field<std::int32_t>(event, kRootYAt))};
}

}  // namespace

bool IsSent(const xcb_generic_event_t& event) { return (event.response_type & kSentBit) != 0; }

std::size_t XcbEventSize(const xcb_generic_event_t& event) {
  std::size_t size = sizeof(xcb_generic_event_t);
  if ((event.response_type & 0x7F) == XCB_GE_GENERIC) {
    size += std::size_t{reinterpret_cast<const xcb_ge_generic_event_t&>(event).length} * 4;
  }
  return size;
}

std::optional<PointerReport> PointerReportOf(const xcb_generic_event_t& event,
                                             std::uint8_t inputOpcode) {
  // Another client's SendEvent can name any position: only the server says where the pointer is.
  if (IsSent(event)) return std::nullopt;
  switch (event.response_type) {
    case XCB_MOTION_NOTIFY:
    case XCB_BUTTON_PRESS:
    case XCB_BUTTON_RELEASE: {
      // The three share one layout.
      const auto& motion = reinterpret_cast<const xcb_motion_notify_event_t&>(event);
      // On another screen of the display than the event's window: on no root this program reads.
      const std::uint32_t root = motion.same_screen != 0 ? motion.root : XCB_NONE;
      return PointerReport{root, motion.root_x, motion.root_y};
    }
    case XCB_GE_GENERIC:
      return InputReport(event, inputOpcode);
    default:
      return std::nullopt;
  }
}

}  // namespace tintora

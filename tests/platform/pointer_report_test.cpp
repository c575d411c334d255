// The pointer's place in X events as XCB hands them out: the core protocol's and XInput 2's
// motion and button events, and what is not one of them. That the layout is right for a real
// server's events is shown under Xvfb (open_display_dc_test).

#include "platform/x11/pointer_report.h"
#include "platform/x11/sent_input.h"

#include <X11/extensions/XI2.h>
#include <gtest/gtest.h>
#include <xcb/xcb.h>

#include <cstring>
#include <vector>

namespace tintora {
namespace {

constexpr std::uint8_t kInputOpcode = 131;
constexpr std::uint32_t kRoot = 0x1E3;

xcb_generic_event_t AsGeneric(const xcb_motion_notify_event_t& motion) {
  xcb_generic_event_t event{};
  static_assert(sizeof motion <= sizeof event);
  std::memcpy(&event, &motion, sizeof motion);
  return event;
}

xcb_motion_notify_event_t CoreEvent(int type, std::int16_t x, std::int16_t y,
                                    bool sameScreen = true) {
  xcb_motion_notify_event_t motion{};
  motion.response_type = static_cast<std::uint8_t>(type);
  motion.root = kRoot;
  motion.root_x = x;
  motion.root_y = y;
  motion.same_screen = sameScreen ? 1 : 0;
  return motion;
}

// An XInput 2 device event as XCB stores it: the wire's first 32 bytes, XCB's full sequence
// number, then the rest of the wire event (root_x and root_y first, 16.16 fixed point).
std::vector<std::uint8_t> InputEvent(int extension, int type, std::int32_t x, std::int32_t y,
                                     std::uint32_t wireLength = 19) {
  std::vector<std::uint8_t> bytes(36 + 4 * wireLength);
  // What a short event has no room for is left out, as the server leaves it out.
  const auto put = [&](std::size_t at, auto value) {
    if (at + sizeof value <= bytes.size()) std::memcpy(&bytes[at], &value, sizeof value);
  };
  put(0, std::uint8_t{XCB_GE_GENERIC});
  put(1, static_cast<std::uint8_t>(extension));
  put(4, wireLength);
  put(8, static_cast<std::uint16_t>(type));
  put(20, kRoot);
  put(32, std::uint32_t{0xDEADBEEF});  // XCB's full sequence number
  put(36, x);
  put(40, y);
  return bytes;
}

std::optional<PointerReport> ReportOf(const std::vector<std::uint8_t>& bytes,
                                      std::uint8_t opcode = kInputOpcode) {
  const auto& event = *reinterpret_cast<const xcb_generic_event_t*>(bytes.data());
  EXPECT_EQ(XcbEventSize(event), bytes.size());
  return PointerReportOf(event, opcode);
}

TEST(PointerReportTest, CoreMotionAndButtonsGiveTheirRootPosition) {
  for (const int type : {XCB_MOTION_NOTIFY, XCB_BUTTON_PRESS, XCB_BUTTON_RELEASE}) {
    const xcb_generic_event_t event = AsGeneric(CoreEvent(type, 1919, 7));
    EXPECT_EQ(PointerReportOf(event, kInputOpcode), (PointerReport{kRoot, 1919, 7})) << type;
  }
  // The pointer on another screen than the event's window: on no root.
  const xcb_generic_event_t away = AsGeneric(CoreEvent(XCB_MOTION_NOTIFY, 5, 5, false));
  EXPECT_EQ(PointerReportOf(away, kInputOpcode), (PointerReport{XCB_NONE, 5, 5}));
}

TEST(PointerReportTest, OtherCoreEventsGiveNothing) {
  for (const int type : {XCB_KEY_PRESS, XCB_ENTER_NOTIFY, XCB_EXPOSE, XCB_CLIENT_MESSAGE}) {
    const xcb_generic_event_t event = AsGeneric(CoreEvent(type, 10, 10));
    EXPECT_EQ(PointerReportOf(event, kInputOpcode), std::nullopt) << type;
  }
}

TEST(PointerReportTest, InputMotionAndButtonsGiveTheWholePixelsOfTheirPosition) {
  struct Case {
    std::int32_t fixedX;
    std::int32_t fixedY;
    int x;
    int y;
  };
  for (const int type : {XI_Motion, XI_ButtonPress, XI_ButtonRelease}) {
    for (const Case c : {Case{110 << 16, 50 << 16, 110, 50},
                         // A fraction is dropped, as the core protocol drops it.
                         Case{(3 << 16) + 0xFFFF, (4 << 16) + 0x8000, 3, 4},
                         Case{32767 << 16, 0, 32767, 0}, Case{-(1 << 15), -(2 << 16), -1, -2}}) {
      EXPECT_EQ(ReportOf(InputEvent(kInputOpcode, type, c.fixedX, c.fixedY)),
                (PointerReport{kRoot, c.x, c.y}))
          << type << " " << c.fixedX << "," << c.fixedY;
    }
  }
}

TEST(PointerReportTest, OtherGenericEventsGiveNothing) {
  // Another extension's event with the same layout, another XInput event, a server without
  // XInput, and an event too short to hold the position.
  EXPECT_EQ(ReportOf(InputEvent(kInputOpcode + 1, XI_Motion, 1 << 16, 1 << 16)), std::nullopt);
  for (const int type : {XI_KeyPress, XI_Enter, XI_RawMotion, XI_TouchUpdate}) {
    EXPECT_EQ(ReportOf(InputEvent(kInputOpcode, type, 1 << 16, 1 << 16)), std::nullopt) << type;
  }
  EXPECT_EQ(ReportOf(InputEvent(0, XI_Motion, 1 << 16, 1 << 16), 0), std::nullopt);
  EXPECT_EQ(ReportOf(InputEvent(kInputOpcode, XI_Motion, 1 << 16, 1 << 16, 1)), std::nullopt);
  EXPECT_EQ(ReportOf(InputEvent(kInputOpcode, XI_Motion, 1 << 16, 1 << 16, 2)),
            (PointerReport{kRoot, 1, 1}));
}

// Another client can send any event to any window with any position in it (SendEvent); the
// server marks it with kSentBit.
TEST(PointerReportTest, SentEventsGiveNothing) {
  for (const int type : {XCB_MOTION_NOTIFY, XCB_BUTTON_PRESS, XCB_BUTTON_RELEASE}) {
    const xcb_generic_event_t event = AsGeneric(CoreEvent(type | kSentBit, 1919, 7));
    EXPECT_EQ(PointerReportOf(event, kInputOpcode), std::nullopt) << type;
  }
  std::vector<std::uint8_t> input = InputEvent(kInputOpcode, XI_Motion, 1 << 16, 1 << 16);
  input[0] |= kSentBit;
  EXPECT_EQ(ReportOf(input), std::nullopt);
}

TEST(SentInputTest, OnlySentInputIsRefused) {
  struct Case {
    int type;
    bool refused;
  };
  for (const Case c :
       {Case{XCB_KEY_PRESS, true}, Case{XCB_KEY_RELEASE, true}, Case{XCB_BUTTON_PRESS, true},
        Case{XCB_BUTTON_RELEASE, true}, Case{XCB_MOTION_NOTIFY, true}, Case{XCB_ENTER_NOTIFY, true},
        Case{XCB_LEAVE_NOTIFY, true}, Case{XCB_FOCUS_IN, true}, Case{XCB_FOCUS_OUT, true},
        Case{XCB_GE_GENERIC, true},
        // How a window manager speaks to its clients: a close request, and where
        // it put a window.
        Case{XCB_CLIENT_MESSAGE, false}, Case{XCB_CONFIGURE_NOTIFY, false}, Case{XCB_EXPOSE, false},
        Case{XCB_SELECTION_NOTIFY, false}}) {
    const xcb_generic_event_t sent = AsGeneric(CoreEvent(c.type | kSentBit, 1, 1));
    EXPECT_EQ(IsSentInput(sent), c.refused) << c.type;
    // The server's own events pass, whatever they are.
    EXPECT_FALSE(IsSentInput(AsGeneric(CoreEvent(c.type, 1, 1)))) << c.type;
  }
}

}  // namespace
}  // namespace tintora

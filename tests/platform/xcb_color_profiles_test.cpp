// The monitors' colour profiles as X11 publishes them, against real X servers: each test starts
// an Xvfb of its own, publishes profiles from Debian's packages (colord-data, icc-profiles-free)
// as a colour management daemon would, from a second client, and asks the screen reader.

#include <gtest/gtest.h>
#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "platform/x11/xcb_color_profiles.h"
#include "platform/x11/xcb_screen_dc.h"
#include "tests/platform/xvfb_server.h"
#include "tests/support/icc_files.h"
#include "tests/support/icc_publisher.h"

namespace tintora {
namespace {

using test::IccPublisher;
using test::kColordFolder;
using test::kIccFolder;
using test::ReadIccFile;
using test::XvfbServer;

const std::vector<std::uint8_t>& Swapped() {
  static const auto bytes = ReadIccFile(kColordFolder + "SwappedRedAndGreen.icc");
  return bytes;
}
const std::vector<std::uint8_t>& Adobe() {
  static const auto bytes = ReadIccFile(kColordFolder + "AdobeRGB1998.icc");
  return bytes;
}
const std::vector<std::uint8_t>& WideGamut() {
  static const auto bytes = ReadIccFile(kColordFolder + "WideGamutRGB.icc");
  return bytes;
}

// The description of the profile there, or why there is none: "none", or the refusal's name.
std::string Described(const MonitorProfile& monitor) {
  if (monitor.profile) return monitor.profile->description();
  if (!monitor.refusal) return "none";
  switch (*monitor.refusal) {
    case ProfileRefusal::kNotRgbDisplay:
      return "refused: not an RGB display profile";
    case ProfileRefusal::kUnreadable:
      return "refused: unreadable";
    case ProfileRefusal::kTruncated:
      return "refused: truncated";
    case ProfileRefusal::kTooLarge:
      return "refused: too large";
  }
  return "?";
}

// The requests that call sends on connection, told by the sequence numbers of two around it.
template <typename Call>
unsigned RequestsOf(xcb_connection_t* connection, Call call) {
  const unsigned before = xcb_get_input_focus(connection).sequence;
  call();
  const unsigned after = xcb_get_input_focus(connection).sequence;
  xcb_discard_reply(connection, before);
  xcb_discard_reply(connection, after);
  return after - before - 1;
}

// As a pick asks: first the pixel, then the profile to convert it through. The read's round trip
// brings every event the server sent before it, so a change made before the pick counts.
MonitorProfile PickedProfile(ScreenDC& dc, ScreenPoint point) {
  dc.GetPixel(point.x, point.y);
  return dc.profileAt(point);
}

class XcbColorProfilesTest : public ::testing::Test {
 protected:
  void start(const std::string& screen = "1280x480x24") {
    std::string error;
    m_server = XvfbServer::start({"-screen", "0", screen}, &error);
    ASSERT_NE(m_server, nullptr) << error;
    m_publisherConnection = xcb_connect(m_server->display().c_str(), nullptr);
    ASSERT_EQ(xcb_connection_has_error(m_publisherConnection), 0);
    m_publisher = std::make_unique<IccPublisher>(m_publisherConnection);
  }
  void TearDown() override {
    m_publisher.reset();
    if (m_publisherConnection != nullptr) xcb_disconnect(m_publisherConnection);
  }
  void xrandr(const std::string& arguments) {
    ASSERT_EQ(std::system(("DISPLAY=" + m_server->display() + " xrandr " + arguments).c_str()), 0);
  }
  // Two monitors side by side, the left one showing the output "screen", the right one none.
  void twoMonitors() {
    xrandr("--setmonitor left 640/170x480/127+0+0 screen");
    xrandr("--setmonitor right 640/170x480/127+640+0 none");
  }

  std::unique_ptr<XvfbServer> m_server;
  xcb_connection_t* m_publisherConnection = nullptr;
  std::unique_ptr<IccPublisher> m_publisher;
};

TEST_F(XcbColorProfilesTest, NoPublishedProfileGivesNone) {
  ASSERT_NO_FATAL_FAILURE(start());
  auto dc = XcbScreenDC::connect(m_server->display().c_str());
  ASSERT_NE(dc, nullptr);
  EXPECT_EQ(Described(PickedProfile(*dc, {10, 10})), "none");
  // Off every monitor there is nothing to convert through, whatever is published.
  ASSERT_TRUE(m_publisher->setRoot("_ICC_PROFILE", Swapped()));
  EXPECT_EQ(Described(PickedProfile(*dc, {10, 10})), "Swapped Red and Green");
  EXPECT_EQ(Described(PickedProfile(*dc, {5000, 10})), "none");
}

TEST_F(XcbColorProfilesTest, TheRootsProfileConvertsAndIsBuiltOnce) {
  ASSERT_NO_FATAL_FAILURE(start());
  ASSERT_TRUE(m_publisher->setRoot("_ICC_PROFILE", Swapped()));
  auto dc = XcbScreenDC::connect(m_server->display().c_str());
  ASSERT_NE(dc, nullptr);
  const MonitorProfile first = PickedProfile(*dc, {10, 10});
  ASSERT_NE(first.profile, nullptr);
  EXPECT_EQ(first.profile->toSrgb(0x0000FF).color & 0x00FF00, 0x00FF00u) << "red shows as green";
  // Other properties of the root change all the time on a desktop: the transform stays.
  ASSERT_TRUE(m_publisher->setRoot("_NET_ACTIVE_WINDOW", {1, 2, 3, 4}));
  EXPECT_EQ(PickedProfile(*dc, {10, 10}).profile, first.profile);
  // The same bytes published again keep it too.
  ASSERT_TRUE(m_publisher->setRoot("_ICC_PROFILE", Swapped()));
  EXPECT_EQ(PickedProfile(*dc, {10, 10}).profile, first.profile);
}

// A profile switched while the reader runs counts from the next answer on; one taken away
// leaves none.
TEST_F(XcbColorProfilesTest, FollowsARootProfileSwitchedWhileRunning) {
  ASSERT_NO_FATAL_FAILURE(start());
  auto dc = XcbScreenDC::connect(m_server->display().c_str());
  ASSERT_NE(dc, nullptr);
  EXPECT_EQ(Described(PickedProfile(*dc, {10, 10})), "none");
  for (const auto* bytes : {&Adobe(), &WideGamut(), &Swapped()}) {
    ASSERT_TRUE(m_publisher->setRoot("_ICC_PROFILE", *bytes));
    EXPECT_EQ(Described(PickedProfile(*dc, {10, 10})),
              OpenDisplayProfile(*bytes).profile->description());
  }
  ASSERT_TRUE(m_publisher->deleteRoot("_ICC_PROFILE"));
  EXPECT_EQ(Described(PickedProfile(*dc, {10, 10})), "none");
}

// Monitors in the server's order: the first takes _ICC_PROFILE, the second _ICC_PROFILE_1; an
// output's own profile comes before the root's.
TEST_F(XcbColorProfilesTest, EachMonitorHasItsOwnProfile) {
  ASSERT_NO_FATAL_FAILURE(start());
  ASSERT_NO_FATAL_FAILURE(twoMonitors());
  ASSERT_TRUE(m_publisher->setRoot("_ICC_PROFILE", Adobe()));
  ASSERT_TRUE(m_publisher->setRoot("_ICC_PROFILE_1", WideGamut()));
  auto dc = XcbScreenDC::connect(m_server->display().c_str());
  ASSERT_NE(dc, nullptr);
  EXPECT_EQ(Described(PickedProfile(*dc, {10, 10})), "Compatible with Adobe RGB (1998)");
  EXPECT_EQ(Described(PickedProfile(*dc, {639, 479})), "Compatible with Adobe RGB (1998)");
  EXPECT_EQ(Described(PickedProfile(*dc, {640, 0})), "Wide Gamut RGB");
  EXPECT_EQ(Described(PickedProfile(*dc, {1279, 479})), "Wide Gamut RGB");

  ASSERT_TRUE(m_publisher->setOutput("screen", Swapped()));
  EXPECT_EQ(Described(PickedProfile(*dc, {10, 10})), "Swapped Red and Green");
  EXPECT_EQ(Described(PickedProfile(*dc, {1000, 10})), "Wide Gamut RGB");
  ASSERT_TRUE(m_publisher->deleteOutput("screen"));
  EXPECT_EQ(Described(PickedProfile(*dc, {10, 10})), "Compatible with Adobe RGB (1998)");
}

// RandR's SetMonitor sends no event: a read of the screen finds the new layout, and the next
// answer follows it.
TEST_F(XcbColorProfilesTest, FollowsMonitorsSetWhileRunning) {
  ASSERT_NO_FATAL_FAILURE(start());
  ASSERT_TRUE(m_publisher->setRoot("_ICC_PROFILE", Adobe()));
  ASSERT_TRUE(m_publisher->setRoot("_ICC_PROFILE_1", WideGamut()));
  auto dc = XcbScreenDC::connect(m_server->display().c_str());
  ASSERT_NE(dc, nullptr);
  EXPECT_EQ(Described(PickedProfile(*dc, {1000, 10})), "Compatible with Adobe RGB (1998)");
  ASSERT_NO_FATAL_FAILURE(twoMonitors());
  EXPECT_EQ(Described(PickedProfile(*dc, {1000, 10})), "Wide Gamut RGB");
}

// Whatever the root holds, the answer is a profile or a refusal, and the next good profile
// counts again.
TEST_F(XcbColorProfilesTest, BadBytesAreRefusedWithTheirReason) {
  ASSERT_NO_FATAL_FAILURE(start());
  auto dc = XcbScreenDC::connect(m_server->display().c_str());
  ASSERT_NE(dc, nullptr);
  std::vector<std::uint8_t> garbage(3000);
  for (std::size_t i = 0; i < garbage.size(); ++i) garbage[i] = static_cast<std::uint8_t>(i * 31);
  const std::vector<std::uint8_t> half(Adobe().begin(), Adobe().begin() + Adobe().size() / 2);
  std::vector<std::uint8_t> huge = Adobe();
  huge.resize(kMaxProfileBytes + 1, 0);
  const struct {
    std::vector<std::uint8_t> bytes;
    std::string described;
  } cases[] = {
      {garbage, "refused: truncated"},
      {half, "refused: truncated"},
      {{}, "refused: truncated"},
      {ReadIccFile(kIccFolder + "Gray.icc"), "refused: not an RGB display profile"},
      {huge, "refused: too large"},
      {Swapped(), "Swapped Red and Green"},
  };
  for (const auto& c : cases) {
    ASSERT_TRUE(m_publisher->setRoot("_ICC_PROFILE", c.bytes)) << c.described;
    EXPECT_EQ(Described(PickedProfile(*dc, {10, 10})), c.described);
  }
}

// A burst of changes, each monitor added one by one and each root profile published again, costs
// the next answer one read of the monitors and of the profile it asks for, however many monitors
// changed; and that answer follows them. Both as the reader on a connection of its own follows
// events, and on a borrowed one, which reads anew for each answer. The reader works on the
// test's connection here, whose requests the test can count.
TEST_F(XcbColorProfilesTest, AnAnswerAfterABurstReadsTheMonitorsOnceAndOneProfile) {
  ASSERT_NO_FATAL_FAILURE(start("1280x1024x24"));
  constexpr int kMonitors = 100;
  constexpr ScreenPoint kPoint = {700, 10};  // on the 11th monitor once they are added
  const auto rootName = [](int index) {
    return index == 0 ? std::string("_ICC_PROFILE") : "_ICC_PROFILE_" + std::to_string(index);
  };
  ASSERT_TRUE(m_publisher->setRoot(rootName(0), Adobe()));
  for (int i = 1; i <= kMonitors; ++i) ASSERT_TRUE(m_publisher->setRoot(rootName(i), WideGamut()));
  xcb_connection_t* connection = xcb_connect(m_server->display().c_str(), nullptr);
  ASSERT_EQ(xcb_connection_has_error(connection), 0);
  const std::uint32_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;

  for (const bool ownsEvents : {true, false}) {
    SCOPED_TRACE(ownsEvents ? "events of its own" : "borrowed");
    XcbColorProfiles profiles(connection, root, ownsEvents);
    // What a read of the screen finds, as the screen reader hands it on: the monitors added so
    // far, in the server's order, and the server's own monitor after them.
    std::vector<ScreenRect> seen = {{0, 0, 1280, 1024}};
    const auto handEvents = [&] {
      while (xcb_generic_event_t* event = xcb_poll_for_event(connection)) {
        profiles.handleEvent(*event);
        std::free(event);
      }
    };
    // The screen reader hands on each layout that its read finds changed, then asks.
    const auto answerAtPoint = [&] {
      profiles.layoutRead(seen);
      return profiles.profileAt(kPoint);
    };
    EXPECT_EQ(Described(answerAtPoint()), "Compatible with Adobe RGB (1998)");
    for (int i = 0; i < kMonitors; ++i) {
      const int x = i % 20 * 64;
      const int y = i / 20 * 64;
      ASSERT_NO_FATAL_FAILURE(xrandr("--setmonitor M-" + std::to_string(i) + " 64/17x64/17+" +
                                     std::to_string(x) + "+" + std::to_string(y) + " none"));
      seen.insert(seen.end() - 1, ScreenRect{x, y, 64, 64});
      ASSERT_TRUE(m_publisher->setRoot(rootName(i + 1), i + 1 == 10 ? Swapped() : WideGamut()));
    }
    handEvents();
    MonitorProfile answer;
    const unsigned requests = RequestsOf(connection, [&] { answer = answerAtPoint(); });
    EXPECT_EQ(Described(answer), "Swapped Red and Green");
    // The monitors, the profile's atom and the property, its length first: a handful, where a
    // read of every monitor's profile takes a few requests for each of them.
    EXPECT_LE(requests, 6u);

    for (int i = 0; i < kMonitors; ++i) {
      ASSERT_NO_FATAL_FAILURE(xrandr("--delmonitor M-" + std::to_string(i)));
    }
    ASSERT_TRUE(m_publisher->setRoot(rootName(10), WideGamut()));
  }
  xcb_disconnect(connection);
}

// A profile is published as CARDINAL in 8-bit units: a property of another type or format holds
// no profile's bytes, whatever they look like, and is refused as unreadable, on the root and on
// an output alike; the next property of the right kind counts again.
TEST_F(XcbColorProfilesTest, PropertiesOfAnotherTypeOrFormatAreRefused) {
  ASSERT_NO_FATAL_FAILURE(start());
  auto dc = XcbScreenDC::connect(m_server->display().c_str());
  ASSERT_NE(dc, nullptr);
  const struct {
    const char* name;
    test::PropertyType as;
  } kinds[] = {
      {"STRING", {XCB_ATOM_STRING, 8}},
      {"INTEGER", {XCB_ATOM_INTEGER, 8}},
      {"ATOM", {XCB_ATOM_ATOM, 32}},
      {"CARDINAL in 16 bits", {XCB_ATOM_CARDINAL, 16}},
      {"CARDINAL in 32 bits", {XCB_ATOM_CARDINAL, 32}},
  };
  for (const bool onOutput : {false, true}) {
    const auto publish = [&](const std::vector<std::uint8_t>& bytes, test::PropertyType as) {
      return onOutput ? m_publisher->setOutput("screen", bytes, as)
                      : m_publisher->setRoot("_ICC_PROFILE", bytes, as);
    };
    for (const auto& kind : kinds) {
      SCOPED_TRACE(std::string(kind.name) + (onOutput ? " on the output" : " on the root"));
      ASSERT_TRUE(publish(Swapped(), kind.as));
      EXPECT_EQ(Described(PickedProfile(*dc, {10, 10})), "refused: unreadable");
      ASSERT_TRUE(publish(Adobe(), {}));
      EXPECT_EQ(Described(PickedProfile(*dc, {10, 10})), "Compatible with Adobe RGB (1998)");
    }
    ASSERT_TRUE(onOutput ? m_publisher->deleteOutput("screen")
                         : m_publisher->deleteRoot("_ICC_PROFILE"));
  }
}

// On a connection that it borrows (Qt's), the reader selects no events: it reads anew for each
// answer, and still follows a switch.
TEST_F(XcbColorProfilesTest, ABorrowedConnectionReadsAnewEachTime) {
  ASSERT_NO_FATAL_FAILURE(start());
  xcb_connection_t* connection = xcb_connect(m_server->display().c_str(), nullptr);
  ASSERT_EQ(xcb_connection_has_error(connection), 0);
  {
    auto dc = XcbScreenDC::borrow(connection, m_server->display().c_str());
    ASSERT_NE(dc, nullptr);
    ASSERT_TRUE(m_publisher->setRoot("_ICC_PROFILE", Adobe()));
    const auto first = PickedProfile(*dc, {10, 10}).profile;
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(PickedProfile(*dc, {10, 10}).profile, first)
        << "the same bytes built a transform again";
    ASSERT_TRUE(m_publisher->setRoot("_ICC_PROFILE", Swapped()));
    EXPECT_EQ(Described(PickedProfile(*dc, {10, 10})), "Swapped Red and Green");
  }
  // No event was selected on the owner's connection.
  EXPECT_EQ(xcb_poll_for_event(connection), nullptr);
  xcb_disconnect(connection);
}

}  // namespace
}  // namespace tintora

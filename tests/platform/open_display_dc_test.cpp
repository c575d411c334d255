// OpenDisplayDC inside a running Qt GUI application. Run once per platform:
//   open_display_dc_test --platform=xcb        starts its own Xvfb and runs OpenDisplayDCOnXcb.*
//   open_display_dc_test --platform=offscreen  runs OpenDisplayDCOffscreen.*
// On xcb the scale factor is 2, so that logical and device pixels differ everywhere.

#include <gtest/gtest.h>

#include <QColor>
#include <QCursor>
#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QRasterWindow>
#include <QScreen>

#include <xcb/xcb.h>

#include <QtGui/qguiapplication_platform.h>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "platform/base/screen_dc.h"
#include "platform/platform.h"
#include "platform/x11/display_check.h"
#include "tests/platform/xvfb_server.h"

// Last: Xlib's macros (Bool, Status) break Qt's headers.
#include <X11/Xlib.h>

namespace tintora {
namespace test {
// The server that Qt is connected to, on xcb.
XvfbServer* qtServer = nullptr;
}  // namespace test

namespace {

constexpr int kScale = 2;

// Four stripes, each 20 logical (40 device) pixels wide.
class StripeWindow : public QRasterWindow {
 public:
  static constexpr int kStripe = 20;

  void setFirstStripe(QColor color) {
    m_colors[0] = color;
    update();
  }
  int paints() const { return m_paints; }
  int moves() const { return m_moves; }

  // 0x00BBGGRR of a stripe, as a read must give it.
  std::uint32_t colorWord(int stripe) const {
    const QColor& c = m_colors[stripe];
    return static_cast<std::uint32_t>(c.red() | c.green() << 8 | c.blue() << 16);
  }

 protected:
  void paintEvent(QPaintEvent* /*event*/) override {
    QPainter painter(this);
    for (int i = 0; i < 4; ++i) painter.fillRect(i * kStripe, 0, kStripe, height(), m_colors[i]);
    ++m_paints;
  }
  void mouseMoveEvent(QMouseEvent* /*event*/) override { ++m_moves; }

 private:
  QColor m_colors[4] = {QColor(0xFF, 0x00, 0x00), QColor(0x00, 0xFF, 0x00),
                        QColor(0x00, 0x00, 0xFF), QColor(0x12, 0x34, 0x56)};
  int m_paints = 0;
  int m_moves = 0;
};

template <typename Condition>
bool WaitFor(Condition condition) {
  QDeadlineTimer deadline(5000);
  while (!condition()) {
    if (deadline.hasExpired()) return false;
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
  }
  return true;
}

class OpenDisplayDCOnXcb : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(QGuiApplication::platformName(), "xcb");
    ASSERT_EQ(qGuiApp->devicePixelRatio(), kScale);
    // Logical (10, 10): device (20, 20) on the root.
    m_window.setFlags(Qt::FramelessWindowHint | Qt::BypassWindowManagerHint);
    m_window.setGeometry(10, 10, 4 * StripeWindow::kStripe, 30);
    m_window.show();
    ASSERT_TRUE(WaitFor([this] { return m_window.isExposed() && m_window.paints() > 0; }));
  }

  // The platform's screen reader, as the window gets it; the platform outlives it.
  std::unique_ptr<ScreenDC> OpenDisplayDC() { return m_platform->openScreen().dc; }

  std::unique_ptr<Platform> m_platform = OpenPlatform();
  StripeWindow m_window;
};

TEST_F(OpenDisplayDCOnXcb, ReadsInDevicePixelsOfTheRoot) {
  const auto dc = OpenDisplayDC();
  ASSERT_NE(dc, nullptr);
  // Window origin 20 + 40 device pixels per stripe: stripe i covers device x [20+40i, 60+40i).
  struct Case {
    int x, y, stripe;
  };
  for (const Case c : {Case{20, 20, 0}, Case{59, 79, 0}, Case{60, 20, 1}, Case{99, 50, 1},
                       Case{100, 50, 2}, Case{140, 50, 3}, Case{179, 79, 3}}) {
    EXPECT_EQ(dc->GetPixel(c.x, c.y), m_window.colorWord(c.stripe)) << c.x << "," << c.y;
  }
  // Outside the window: the root's own black, and off the root.
  EXPECT_EQ(dc->GetPixel(19, 20), 0x000000u);
  EXPECT_EQ(dc->GetPixel(180, 20), 0x000000u);
  EXPECT_EQ(dc->GetPixel(-1, 0), ScreenDC::kReadFailed);
  EXPECT_EQ(dc->GetPixel(640, 0), ScreenDC::kReadFailed);
}

TEST_F(OpenDisplayDCOnXcb, TheCursorPositionIsInDevicePixels) {
  const auto dc = OpenDisplayDC();
  ASSERT_NE(dc, nullptr);
  // Logical (55, 25) is device (110, 50): stripe 2 (device x [100, 140)); logical 55 would be
  // stripe 0, so a position left in logical pixels reads the wrong colour.
  QCursor::setPos(QPoint(55, 25));
  ASSERT_TRUE(WaitFor([] { return QCursor::pos() == QPoint(55, 25); }));
  const auto pos = dc->GetCursorPos();
  ASSERT_EQ(pos, (ScreenPoint{110, 50}));
  EXPECT_EQ(dc->GetPixel(pos->x, pos->y), m_window.colorWord(2));
}

// Moves the pointer to a logical position through Qt's connection and returns once the server has
// done it, without letting Qt handle the events that the move brings.
void MovePointerBehindQtsBack(QPoint logical) {
  QCursor::setPos(logical);
  auto* connection = qGuiApp->nativeInterface<QNativeInterface::QX11Application>()->connection();
  std::free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
}

// While the pointer is held, a move's report gives the next answer, in device pixels; without a
// report since the last answer, after a warp of the reader's own and once the hold ends, the
// server is asked.
TEST_F(OpenDisplayDCOnXcb, WhileHeldAMovesReportGivesThePointersPosition) {
  const auto dc = OpenDisplayDC();
  ASSERT_NE(dc, nullptr);
  m_window.setMouseGrabEnabled(true);
  dc->setPointerHeld(true);
  // Logical (15, 15), device (30, 30).
  int moves = m_window.moves();
  QCursor::setPos(QPoint(15, 15));
  ASSERT_TRUE(WaitFor([&] { return m_window.moves() > moves; }));
  EXPECT_EQ(dc->GetCursorPos(), (ScreenPoint{30, 30}));
  // The server has the pointer at device (120, 60) while the window has yet to hear of it: the
  // report answers once, then the server.
  moves = m_window.moves();
  QCursor::setPos(QPoint(35, 15));
  ASSERT_TRUE(WaitFor([&] { return m_window.moves() > moves; }));
  MovePointerBehindQtsBack(QPoint(60, 30));
  EXPECT_EQ(dc->GetCursorPos(), (ScreenPoint{70, 30}));
  EXPECT_EQ(dc->GetCursorPos(), (ScreenPoint{120, 60}));

  // A warp of its own outdates the report that came before it.
  moves = m_window.moves();
  QCursor::setPos(QPoint(10, 12));
  ASSERT_TRUE(WaitFor([&] { return m_window.moves() > moves; }));
  dc->warpPointer({41, 43});
  EXPECT_EQ(dc->GetCursorPos(), (ScreenPoint{41, 43}));

  dc->setPointerHeld(false);
  m_window.setMouseGrabEnabled(false);
  MovePointerBehindQtsBack(QPoint(100, 100));
  EXPECT_EQ(dc->GetCursorPos(), (ScreenPoint{200, 200}));
}

// Where Xlib is the first to find the server gone (Qt's connection is also Xlib's), the program
// says so once, as where Qt finds it first, and ends with exit code 1. Qt's own handler of Xlib's
// I/O errors would add Xlib's line to its own.
TEST_F(OpenDisplayDCOnXcb, XlibFindingTheServerGoneSaysSoInOneLine) {
  ASSERT_NE(test::qtServer, nullptr);
  auto* display = qGuiApp->nativeInterface<QNativeInterface::QX11Application>()->display();
  EXPECT_EXIT(
      {
        ReportConnectionLossInOneLine();
        test::qtServer->stop();
        XSync(display, False);
      },
      testing::ExitedWithCode(1),
      // The last line: Xlib's own would follow Qt's.
      "The X11 connection broke \\(error [0-9]+\\)\\. Did the X11 server die\\?\n$");
}

// A repaint that Qt has flushed is what the next read sees, with no synchronisation in between,
// although the read goes through a connection of its own.
TEST_F(OpenDisplayDCOnXcb, ReadsTheWindowsLatestPainting) {
  const auto dc = OpenDisplayDC();
  ASSERT_NE(dc, nullptr);
  for (const QColor color : {QColor(0x01, 0x02, 0x03), QColor(0xFE, 0xFD, 0xFC)}) {
    const int paints = m_window.paints();
    m_window.setFirstStripe(color);
    ASSERT_TRUE(WaitFor([&] { return m_window.paints() > paints; }));
    EXPECT_EQ(dc->GetPixel(30, 30), m_window.colorWord(0));
  }
}

void SetOrUnset(const char* name, const char* value) {
  if (value != nullptr) {
    setenv(name, value, 1);
  } else {
    unsetenv(name);
  }
}

// Under Xwayland Qt runs on xcb too: the session's variables tell a Wayland desktop apart.
TEST_F(OpenDisplayDCOnXcb, OpenScreenReadsAnX11SessionAndAsksThePortalOnWayland) {
  struct Case {
    const char* waylandDisplay;
    const char* sessionType;
    bool asksThePortal;
  };
  for (const Case c : {Case{nullptr, nullptr, false}, Case{nullptr, "x11", false},
                       Case{"wayland-0", nullptr, true}, Case{nullptr, "wayland", true}}) {
    SCOPED_TRACE(testing::Message() << (c.waylandDisplay ? c.waylandDisplay : "-") << " / "
                                    << (c.sessionType ? c.sessionType : "-"));
    SetOrUnset("WAYLAND_DISPLAY", c.waylandDisplay);
    SetOrUnset("XDG_SESSION_TYPE", c.sessionType);
    const auto platform = OpenPlatform();
    const ScreenAccess screen = platform->openScreen();
    EXPECT_EQ(screen.service != nullptr, c.asksThePortal);
    // Only the X11 server ends a grab behind the reader's back.
    EXPECT_EQ(screen.grabWatch != nullptr, !c.asksThePortal);
    ASSERT_EQ(screen.dc != nullptr, !c.asksThePortal);
    if (screen.dc != nullptr) {
      EXPECT_EQ(screen.dc->GetPixel(20, 20), m_window.colorWord(0));
    }
  }
}

TEST(OpenDisplayDCOffscreen, EveryReadFails) {
  ASSERT_EQ(QGuiApplication::platformName(), "offscreen");
  const auto platform = OpenPlatform();
  const auto dc = platform->openScreen().dc;
  ASSERT_NE(dc, nullptr);
  EXPECT_EQ(dc->GetCursorPos(), std::nullopt);
  for (const auto& [x, y] : {std::pair{0, 0}, std::pair{10, 10}, std::pair{-5, 3}}) {
    EXPECT_EQ(dc->GetPixel(x, y), ScreenDC::kReadFailed);
  }
}

TEST(OpenDisplayDCOffscreen, OpenScreenGivesAReaderThatReadsNothingAndNoWatch) {
  const auto platform = OpenPlatform();
  const ScreenAccess screen = platform->openScreen();
  ASSERT_NE(screen.dc, nullptr);
  EXPECT_EQ(screen.dc->GetPixel(0, 0), ScreenDC::kReadFailed);
  EXPECT_EQ(screen.grabWatch, nullptr);
  EXPECT_EQ(screen.service, nullptr);
}

}  // namespace
}  // namespace tintora

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  std::string platform;
  for (int i = 1; i < argc; ++i) {
    if (std::strncmp(argv[i], "--platform=", 11) == 0) platform = argv[i] + 11;
  }
  if (platform != "xcb" && platform != "offscreen") {
    std::fprintf(stderr, "usage: %s --platform=xcb|offscreen [gtest options]\n", argv[0]);
    return 2;
  }
  // On xcb, Qt is told its display with -display while DISPLAY names a decoy server: a read that
  // went to $DISPLAY instead of Qt's display would see the decoy's empty screen.
  std::unique_ptr<tintora::test::XvfbServer> server;
  std::unique_ptr<tintora::test::XvfbServer> decoy;
  // A death test runs in a child that starts servers of its own.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  std::vector<char*> args(argv, argv + argc);
  std::string displayOption = "-display";
  if (platform == "xcb") {
    std::string error;
    server = tintora::test::XvfbServer::start({"-screen", "0", "640x480x24"}, &error);
    if (server) decoy = tintora::test::XvfbServer::start({"-screen", "0", "640x480x24"}, &error);
    if (!server || !decoy) {
      std::fprintf(stderr, "%s\n", error.c_str());
      return 1;
    }
    tintora::test::qtServer = server.get();
    setenv("DISPLAY", decoy->display().c_str(), 1);
    setenv("QT_SCALE_FACTOR", "2", 1);
    args.push_back(displayOption.data());
    args.push_back(const_cast<char*>(server->display().c_str()));
  }
  setenv("QT_QPA_PLATFORM", platform.c_str(), 1);
  int appArgc = static_cast<int>(args.size());
  args.push_back(nullptr);
  QGuiApplication app(appArgc, args.data());
  return RUN_ALL_TESTS();
}

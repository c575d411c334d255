// The XCB reader against real X servers: each test starts an Xvfb of its own, paints known pixel
// values into a window of a second client, moves the pointer, and reads back.

#include "platform/x11/xcb_screen_dc.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <xcb/xcb.h>

#include <climits>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "tests/platform/xvfb_server.h"

namespace tintora {
namespace {

using test::XvfbServer;

std::unique_ptr<XvfbServer> StartXvfb(const std::vector<std::string>& arguments) {
  std::string error;
  auto server = XvfbServer::start(arguments, &error);
  EXPECT_NE(server, nullptr) << error;
  return server;
}

// A second client that paints, the way another program's window shows on the screen.
class Painter {
 public:
  explicit Painter(const std::string& display, int screenNumber = 0) {
    m_connection = xcb_connect(display.c_str(), nullptr);
    auto it = xcb_setup_roots_iterator(xcb_get_setup(m_connection));
    for (int i = 0; i < screenNumber; ++i) xcb_screen_next(&it);
    m_screen = it.data;
    createWindow();
  }
  ~Painter() { xcb_disconnect(m_connection); }

  const xcb_visualtype_t* rootVisual() const {
    for (auto depth = xcb_screen_allowed_depths_iterator(m_screen); depth.rem > 0;
         xcb_depth_next(&depth)) {
      for (auto v = xcb_depth_visuals_iterator(depth.data); v.rem > 0; xcb_visualtype_next(&v)) {
        if (v.data->visual_id == m_screen->root_visual) return v.data;
      }
    }
    return nullptr;
  }

  void fill(std::uint32_t pixel, int x, int y, int width, int height) {
    xcb_change_gc(m_connection, m_gc, XCB_GC_FOREGROUND, &pixel);
    const xcb_rectangle_t rect = {static_cast<std::int16_t>(x), static_cast<std::int16_t>(y),
                                  static_cast<std::uint16_t>(width),
                                  static_cast<std::uint16_t>(height)};
    xcb_poly_fill_rectangle(m_connection, m_window, m_gc, 1, &rect);
    sync();
  }

  std::uint32_t allocColor(std::uint16_t red, std::uint16_t green, std::uint16_t blue) {
    auto* reply = xcb_alloc_color_reply(
        m_connection, xcb_alloc_color(m_connection, m_screen->default_colormap, red, green, blue),
        nullptr);
    const std::uint32_t pixel = reply != nullptr ? reply->pixel : 0;
    std::free(reply);
    return pixel;
  }

  void warpPointer(int x, int y) {
    xcb_warp_pointer(m_connection, XCB_NONE, m_screen->root, 0, 0, 0, 0,
                     static_cast<std::int16_t>(x), static_cast<std::int16_t>(y));
    sync();
  }

  // False once any request has failed to reach the server: what the test expects is not there.
  bool ok() const { return !m_lost && xcb_connection_has_error(m_connection) == 0; }

  int width() const { return m_screen->width_in_pixels; }
  int height() const { return m_screen->height_in_pixels; }

 private:
  // A full-screen window without a window manager's frame: override-redirect, mapped at once.
  void createWindow() {
    m_window = xcb_generate_id(m_connection);
    const std::uint32_t values[] = {m_screen->black_pixel, 1};
    xcb_create_window(m_connection, XCB_COPY_FROM_PARENT, m_window, m_screen->root, 0, 0,
                      m_screen->width_in_pixels, m_screen->height_in_pixels, 0,
                      XCB_WINDOW_CLASS_INPUT_OUTPUT, XCB_COPY_FROM_PARENT,
                      XCB_CW_BACK_PIXEL | XCB_CW_OVERRIDE_REDIRECT, values);
    xcb_map_window(m_connection, m_window);
    m_gc = xcb_generate_id(m_connection);
    xcb_create_gc(m_connection, m_gc, m_window, 0, nullptr);
    sync();
  }

  // A round trip: once it returns the server has carried out every request before it.
  void sync() {
    std::free(xcb_get_input_focus_reply(m_connection, xcb_get_input_focus(m_connection), nullptr));
  }

  xcb_connection_t* m_connection = nullptr;
  xcb_screen_t* m_screen = nullptr;
  xcb_window_t m_window = 0;
  xcb_gcontext_t m_gc = 0;
  bool m_lost = false;
};

// An area read must give each pixel exactly as a read of that pixel alone does: a pick through
// the area reads what a pick of the one pixel would.
void ExpectAreaMatchesPixels(ScreenDC& dc, ScreenPoint center, int radius) {
  const ScreenArea area = dc.readArea(center, radius);
  ASSERT_EQ(area.center, center);
  ASSERT_EQ(area.radius, radius);
  const ScreenRect rect = area.rect();
  for (int row = 0; row < rect.height; ++row) {
    for (int column = 0; column < rect.width; ++column) {
      const int x = rect.x + column;
      const int y = rect.y + row;
      EXPECT_EQ(area.at(column, row), dc.GetPixel(x, y))
          << "area around " << center.x << "," << center.y << " at " << x << "," << y;
    }
  }
}

struct PixelCase {
  std::uint32_t pixel;  // the value painted, in the visual's layout
  std::uint32_t color;  // the colour word a read must give
};

struct DepthCase {
  std::string name;
  int depth;
  std::uint32_t redMask, greenMask, blueMask;
  std::vector<PixelCase> pixels;
};

void PrintTo(const DepthCase& depthCase, std::ostream* os) { *os << depthCase.name; }

constexpr int kStripe = 40;

class TrueColourDepthTest : public ::testing::TestWithParam<DepthCase> {};

// Each pixel value fills one 40-pixel stripe; its colour must come back at both edge columns and
// at the top and bottom rows, so that an off-by-one in position or a wrong channel order shows.
TEST_P(TrueColourDepthTest, ReadsEveryStripeAsItsColourWord) {
  const DepthCase& c = GetParam();
  auto server = StartXvfb({"-screen", "0", "640x480x" + std::to_string(c.depth)});
  ASSERT_NE(server, nullptr);
  Painter painter(server->display());
  const xcb_visualtype_t* visual = painter.rootVisual();
  ASSERT_NE(visual, nullptr);
  ASSERT_EQ(visual->_class, XCB_VISUAL_CLASS_TRUE_COLOR);
  ASSERT_EQ(visual->red_mask, c.redMask);
  ASSERT_EQ(visual->green_mask, c.greenMask);
  ASSERT_EQ(visual->blue_mask, c.blueMask);
  for (std::size_t i = 0; i < c.pixels.size(); ++i) {
    painter.fill(c.pixels[i].pixel, static_cast<int>(i) * kStripe, 0, kStripe, painter.height());
  }
  ASSERT_TRUE(painter.ok());

  auto dc = XcbScreenDC::connect(server->display().c_str());
  ASSERT_NE(dc, nullptr);
  for (std::size_t i = 0; i < c.pixels.size(); ++i) {
    const int left = static_cast<int>(i) * kStripe;
    for (const auto& [x, y] : {std::pair{left, 0}, std::pair{left + kStripe - 1, 479}}) {
      EXPECT_EQ(dc->GetPixel(x, y), c.pixels[i].color)
          << std::hex << "pixel 0x" << c.pixels[i].pixel << std::dec << " at " << x << "," << y;
    }
  }
  // Across each border of two stripes, in areas whose odd width leaves padding at the end of a
  // scanline at 16 and 8 bits a pixel.
  for (std::size_t i = 1; i < c.pixels.size(); ++i) {
    const int border = static_cast<int>(i) * kStripe;
    ExpectAreaMatchesPixels(*dc, {border, 240}, 7);
    ExpectAreaMatchesPixels(*dc, {border - 1, 0}, 1);
  }
  const ScreenArea area = dc->readArea({kStripe, 240}, 1);
  EXPECT_EQ(area.at(0, 1), c.pixels[0].color);
  EXPECT_EQ(area.centerColor(), c.pixels[1].color);
}

INSTANTIATE_TEST_SUITE_P(
    Depths, TrueColourDepthTest,
    ::testing::Values(
        DepthCase{"Depth24",
                  24,
                  0xFF0000,
                  0x00FF00,
                  0x0000FF,
                  {{0xFF0000, 0x0000FF},
                   {0x00FF00, 0x00FF00},
                   {0x0000FF, 0xFF0000},
                   {0xFFFFFF, 0xFFFFFF},
                   {0x000000, 0x000000},
                   {0x123456, 0x563412}}},
        // 565: full scale of any width is 255; a 5-bit 16 is 132 (nearest, not 128 by shifting).
        DepthCase{"Depth16",
                  16,
                  0xF800,
                  0x07E0,
                  0x001F,
                  {{0xF800, 0x0000FF},
                   {0x07E0, 0x00FF00},
                   {0x001F, 0xFF0000},
                   {0xFFFF, 0xFFFFFF},
                   {0x0000, 0x000000},
                   {16u << 11 | 33u << 5 | 9u, 0x4A8684}}},
        DepthCase{"Depth15",
                  15,
                  0x7C00,
                  0x03E0,
                  0x001F,
                  {{0x7C00, 0x0000FF}, {0x7FFF, 0xFFFFFF}, {16u << 10 | 1u << 5 | 30u, 0xF70884}}},
        // 10 bits a channel: 512 is 128, 256 is 64, and 3 rounds up to 1 where shifting gives 0.
        DepthCase{"Depth30",
                  30,
                  0x3FF00000,
                  0x000FFC00,
                  0x000003FF,
                  {{0x3FF00000, 0x0000FF},
                   {0x3FFFFFFF, 0xFFFFFF},
                   {512u << 20 | 256u << 10 | 1023u, 0xFF4080},
                   {3u << 20, 0x000001}}}),
    [](const auto& info) { return info.param.name; });

TEST(XcbScreenDCTest, ReadsAnIndexedScreenThroughItsColormap) {
  auto server = StartXvfb({"-screen", "0", "640x480x8"});
  ASSERT_NE(server, nullptr);
  Painter painter(server->display());
  ASSERT_EQ(painter.rootVisual()->_class, XCB_VISUAL_CLASS_PSEUDO_COLOR);
  const std::uint32_t pixel = painter.allocColor(0x3333, 0x9999, 0xCCCC);
  painter.fill(pixel, 100, 100, 10, 10);
  ASSERT_TRUE(painter.ok());

  auto dc = XcbScreenDC::connect(server->display().c_str());
  ASSERT_NE(dc, nullptr);
  EXPECT_EQ(dc->GetPixel(105, 105), 0xCC9933u);
  ExpectAreaMatchesPixels(*dc, {100, 100}, 3);
  EXPECT_EQ(dc->readArea({100, 100}, 3).centerColor(), 0xCC9933u);
}

TEST(XcbScreenDCTest, ReportsThePointerInRootPixels) {
  auto server = StartXvfb({"-screen", "0", "640x480x24"});
  ASSERT_NE(server, nullptr);
  Painter painter(server->display());
  auto dc = XcbScreenDC::connect(server->display().c_str());
  ASSERT_NE(dc, nullptr);
  for (const ScreenPoint point : {ScreenPoint{0, 0}, ScreenPoint{639, 479}, ScreenPoint{123, 45}}) {
    painter.warpPointer(point.x, point.y);
    ASSERT_TRUE(painter.ok());
    EXPECT_EQ(dc->GetCursorPos(), point) << point.x << "," << point.y;
  }
}

// The program's own window on a connection apart from the reader's, as Qt's is: a hide that the
// window asked for is on the screen for a read once waitForWindows returns, not before.
TEST(XcbScreenDCTest, AReadAfterWaitingForTheWindowsSeesThemDone) {
  auto server = StartXvfb({"-screen", "0", "640x480x24"});
  ASSERT_NE(server, nullptr);
  Painter painter(server->display());
  xcb_connection_t* windows = xcb_connect(server->display().c_str(), nullptr);
  ASSERT_EQ(xcb_connection_has_error(windows), 0);
  const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(windows)).data;
  const xcb_window_t window = xcb_generate_id(windows);
  const std::uint32_t values[] = {screen->white_pixel, 1};
  xcb_create_window(windows, XCB_COPY_FROM_PARENT, window, screen->root, 10, 10, 20, 20, 0,
                    XCB_WINDOW_CLASS_INPUT_OUTPUT, XCB_COPY_FROM_PARENT,
                    XCB_CW_BACK_PIXEL | XCB_CW_OVERRIDE_REDIRECT, values);
  xcb_map_window(windows, window);
  auto dc = XcbScreenDC::connect(server->display().c_str());
  ASSERT_NE(dc, nullptr);
  dc->setWindowsConnection(windows);
  dc->waitForWindows();
  EXPECT_EQ(dc->GetPixel(15, 15), 0xFFFFFFu) << "the window is not on the screen";
  // Asked for, and still in the connection's buffer.
  xcb_unmap_window(windows, window);
  EXPECT_EQ(dc->GetPixel(15, 15), 0xFFFFFFu);
  dc->waitForWindows();
  EXPECT_EQ(dc->GetPixel(15, 15), 0x000000u) << "the window is still on the screen";
  EXPECT_EQ(xcb_connection_has_error(windows), 0);
  dc.reset();
  xcb_disconnect(windows);
}

// The pointer moves where it is sent, as every client sees it; a point that a request's 16-bit
// field would wrap to somewhere else is not sent at all.
TEST(XcbScreenDCTest, WarpsThePointerOnTheRootAndTellsTheRootSize) {
  auto server = StartXvfb({"-screen", "0", "640x480x24"});
  ASSERT_NE(server, nullptr);
  auto dc = XcbScreenDC::connect(server->display().c_str());
  auto onlooker = XcbScreenDC::connect(server->display().c_str());
  ASSERT_NE(dc, nullptr);
  ASSERT_NE(onlooker, nullptr);
  EXPECT_EQ(dc->displaySize(), (ScreenSize{640, 480}));
  // A read on the warping connection comes after the warp; the server may serve another client's
  // read before it.
  const auto seen = [&dc, &onlooker] {
    dc->GetCursorPos();
    return onlooker->GetCursorPos();
  };
  for (const ScreenPoint point : {ScreenPoint{0, 0}, ScreenPoint{639, 479}, ScreenPoint{123, 45}}) {
    dc->warpPointer(point);
    EXPECT_EQ(seen(), point) << point.x << "," << point.y;
  }
  for (const ScreenPoint wrapping : {ScreenPoint{65546, 10}, ScreenPoint{10, 65546},
                                     ScreenPoint{-65526, 10}, ScreenPoint{INT_MIN, 0}}) {
    dc->warpPointer(wrapping);
    EXPECT_EQ(seen(), (ScreenPoint{123, 45})) << wrapping.x << "," << wrapping.y;
  }
}

// RandR resizes the root of a running server, here to a mode of 800x600 added for the purpose: the
// size is the root's as it is now.
TEST(XcbScreenDCTest, TheRootSizeFollowsARandRResize) {
  auto server = StartXvfb({"-screen", "0", "1280x1024x24"});
  ASSERT_NE(server, nullptr);
  auto dc = XcbScreenDC::connect(server->display().c_str());
  ASSERT_NE(dc, nullptr);
  ASSERT_EQ(dc->displaySize(), (ScreenSize{1280, 1024}));
  const std::string xrandr = "DISPLAY=" + server->display() + " xrandr";
  ASSERT_EQ(std::system((xrandr + " --newmode small 40 800 840 900 1000 600 610 620 650 && " +
                         xrandr + " --addmode screen small && " + xrandr +
                         " --output screen --mode small --fb 800x600")
                            .c_str()),
            0);
  EXPECT_EQ(dc->displaySize(), (ScreenSize{800, 600}));
}

struct ServerCase {
  std::string name;
  std::vector<std::string> arguments;
};

void PrintTo(const ServerCase& serverCase, std::ostream* os) { *os << serverCase.name; }

class OffTheRootTest : public ::testing::TestWithParam<ServerCase> {};

// Every position off the root fails, while black inside it reads as black: a failed read must
// not pass for a colour. 65546 and -65526 wrap to 10 in a 16-bit request field, where the pixel
// is readable. Without RandR the server has no Xinerama either, so only the server's refusal of
// the request can tell that a position is off the root.
TEST_P(OffTheRootTest, FailsOffTheRoot) {
  std::vector<std::string> arguments = GetParam().arguments;
  arguments.insert(arguments.end(), {"-screen", "0", "640x480x24"});
  auto server = StartXvfb(arguments);
  ASSERT_NE(server, nullptr);
  Painter painter(server->display());
  ASSERT_TRUE(painter.ok());
  auto dc = XcbScreenDC::connect(server->display().c_str());
  ASSERT_NE(dc, nullptr);
  for (const ScreenPoint corner :
       {ScreenPoint{0, 0}, ScreenPoint{639, 0}, ScreenPoint{0, 479}, ScreenPoint{639, 479}}) {
    EXPECT_EQ(dc->GetPixel(corner.x, corner.y), 0x000000u) << corner.x << "," << corner.y;
  }
  const std::vector<ScreenPoint> outside = {{-1, 0},      {0, -1},      {640, 0},    {0, 480},
                                            {640, 480},   {65546, 10},  {10, 65546}, {-65526, 10},
                                            {INT_MAX, 0}, {INT_MIN, 0}, {0, INT_MAX}};
  for (const ScreenPoint point : outside) {
    EXPECT_EQ(dc->GetPixel(point.x, point.y), ScreenDC::kReadFailed) << point.x << "," << point.y;
  }
  // An area at a corner reads its part on the root and marks the rest; one wholly off the root,
  // however far, reads nothing.
  const ScreenRect root{0, 0, 640, 480};
  for (const ScreenPoint center :
       {ScreenPoint{0, 0}, ScreenPoint{639, 0}, ScreenPoint{2, 477}, ScreenPoint{639, 479},
        ScreenPoint{-3, 100}, ScreenPoint{-100, -100}, ScreenPoint{700, 100},
        ScreenPoint{INT_MAX, 0}, ScreenPoint{INT_MIN, INT_MIN}}) {
    const ScreenArea area = dc->readArea(center, 7);
    const ScreenRect rect = area.rect();
    for (int row = 0; row < rect.height; ++row) {
      for (int column = 0; column < rect.width; ++column) {
        const bool onRoot = root.contains({rect.x + column, rect.y + row});
        EXPECT_EQ(area.at(column, row), onRoot ? 0x000000u : ScreenDC::kReadFailed)
            << "area around " << center.x << "," << center.y << " at " << rect.x + column << ","
            << rect.y + row;
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Servers, OffTheRootTest,
                         ::testing::Values(ServerCase{"WithXinerama", {}},
                                           ServerCase{"WithoutRandRAndXinerama",
                                                      {"-extension", "RANDR"}}),
                         [](const auto& info) { return info.param.name; });

// Xvfb's Xinerama stacks its screens at the origin, so this is a two-monitor root whose monitors
// overlap: a read must still come from the combined root, on either head.
TEST(XcbScreenDCTest, ReadsAXineramaRootOfTwoScreens) {
  auto server =
      StartXvfb({"+xinerama", "-screen", "0", "640x480x24", "-screen", "1", "640x480x24"});
  ASSERT_NE(server, nullptr);
  Painter painter(server->display());
  painter.fill(0x112233, 600, 400, 40, 80);
  painter.warpPointer(620, 470);
  ASSERT_TRUE(painter.ok());

  auto dc = XcbScreenDC::connect(server->display().c_str());
  ASSERT_NE(dc, nullptr);
  const auto pos = dc->GetCursorPos();
  ASSERT_EQ(pos, (ScreenPoint{620, 470}));
  EXPECT_EQ(dc->GetPixel(pos->x, pos->y), 0x332211u);
  EXPECT_EQ(dc->GetPixel(640, 0), ScreenDC::kReadFailed);
}

// Side-by-side monitors of different heights, laid out with RandR on one 1280x480 root: the
// second monitor reads, and so does its last pixel; the gap below it is outside every monitor.
TEST(XcbScreenDCTest, ReadsTheSecondMonitorAndFailsInTheGap) {
  // The server keeps RandR monitors only until it resets, and it does not reset (-noreset).
  auto server = StartXvfb({"-screen", "0", "1280x480x24"});
  ASSERT_NE(server, nullptr);
  const std::string xrandr = "DISPLAY=" + server->display() + " xrandr";
  ASSERT_EQ(std::system((xrandr + " --setmonitor left 640/170x480/127+0+0 screen").c_str()), 0);
  ASSERT_EQ(std::system((xrandr + " --setmonitor right 640/170x240/64+640+0 none").c_str()), 0);
  Painter painter(server->display());
  painter.fill(0x0000FF, 0, 0, 640, 480);
  painter.fill(0x00FF00, 640, 0, 640, 480);

  auto dc = XcbScreenDC::connect(server->display().c_str());
  ASSERT_NE(dc, nullptr);
  painter.warpPointer(1000, 100);
  ASSERT_TRUE(painter.ok());
  const auto pos = dc->GetCursorPos();
  ASSERT_EQ(pos, (ScreenPoint{1000, 100}));
  EXPECT_EQ(dc->GetPixel(pos->x, pos->y), 0x00FF00u);
  EXPECT_EQ(dc->GetPixel(1279, 239), 0x00FF00u);
  EXPECT_EQ(dc->GetPixel(639, 479), 0xFF0000u);
  for (const ScreenPoint gap :
       {ScreenPoint{640, 240}, ScreenPoint{1000, 300}, ScreenPoint{1279, 479}}) {
    EXPECT_EQ(dc->GetPixel(gap.x, gap.y), ScreenDC::kReadFailed) << gap.x << "," << gap.y;
  }
  // Areas at the corner where the two monitors and the gap meet, and at the gap's far corner.
  for (const ScreenPoint center : {ScreenPoint{640, 240}, ScreenPoint{639, 239},
                                   ScreenPoint{1279, 239}, ScreenPoint{1000, 300}}) {
    ExpectAreaMatchesPixels(*dc, center, 4);
  }
  const ScreenArea corner = dc->readArea({640, 240}, 1);
  EXPECT_EQ(corner.pixels,
            (std::vector<std::uint32_t>{0xFF0000, 0x00FF00, 0x00FF00, 0xFF0000,
                                        ScreenDC::kReadFailed, ScreenDC::kReadFailed, 0xFF0000,
                                        ScreenDC::kReadFailed, ScreenDC::kReadFailed}));
}

// RandR resizes the root while the reader runs: an area beyond the old size reads once the
// reader has learnt the new one, and one beyond the new size no longer does.
TEST(XcbScreenDCTest, AreasFollowTheRootWhenRandRResizesIt) {
  // Xvfb grows a root no larger than it started, and resizes it freely with its output off.
  auto server = StartXvfb({"-screen", "0", "800x600x24"});
  ASSERT_NE(server, nullptr);
  const std::string xrandr = "DISPLAY=" + server->display() + " xrandr --fb ";
  ASSERT_EQ(std::system((xrandr + "640x480 --output screen --off").c_str()), 0);
  auto dc = XcbScreenDC::connect(server->display().c_str());
  ASSERT_NE(dc, nullptr);
  ASSERT_EQ(std::system((xrandr + "800x600").c_str()), 0);
  Painter painter(server->display());
  painter.fill(0x00FF00, 0, 0, 800, 600);
  ASSERT_TRUE(painter.ok());
  const ScreenArea grown = dc->readArea({700, 500}, 2);
  EXPECT_EQ(grown.pixels, std::vector<std::uint32_t>(25, 0x00FF00u));
  ExpectAreaMatchesPixels(*dc, {799, 599}, 2);

  ASSERT_EQ(std::system((xrandr + "320x240").c_str()), 0);
  painter.fill(0x0000FF, 0, 0, 800, 600);  // the shrinking cleared the window
  ExpectAreaMatchesPixels(*dc, {320, 100}, 2);
  EXPECT_EQ(dc->readArea({700, 500}, 2).pixels,
            std::vector<std::uint32_t>(25, ScreenDC::kReadFailed));
  EXPECT_EQ(dc->readArea({319, 239}, 0).centerColor(), 0xFF0000u);
}

// Two X screens without Xinerama: a position on the other screen is not one on this root.
TEST(XcbScreenDCTest, ReadsOnlyItsOwnScreenOfSeveral) {
  auto server = StartXvfb({"-screen", "0", "640x480x24", "-screen", "1", "320x240x24"});
  ASSERT_NE(server, nullptr);
  Painter first(server->display(), 0);
  Painter second(server->display(), 1);
  first.fill(0xFF0000, 0, 0, 640, 480);
  second.fill(0x0000FF, 0, 0, 320, 240);
  auto dc0 = XcbScreenDC::connect((server->display() + ".0").c_str());
  auto dc1 = XcbScreenDC::connect((server->display() + ".1").c_str());
  ASSERT_NE(dc0, nullptr);
  ASSERT_NE(dc1, nullptr);

  second.warpPointer(50, 60);
  ASSERT_TRUE(first.ok() && second.ok());
  EXPECT_EQ(dc0->GetCursorPos(), std::nullopt);
  EXPECT_EQ(dc1->GetCursorPos(), (ScreenPoint{50, 60}));
  EXPECT_EQ(dc0->GetPixel(50, 60), 0x0000FFu);
  EXPECT_EQ(dc1->GetPixel(50, 60), 0xFF0000u);
  EXPECT_EQ(dc1->GetPixel(320, 60), ScreenDC::kReadFailed);

  // Someone else's connection, borrowed with the name it was opened with, reads that screen.
  const std::string secondName = server->display() + ".1";
  xcb_connection_t* lender = xcb_connect(secondName.c_str(), nullptr);
  auto borrowed = XcbScreenDC::borrow(lender, secondName.c_str());
  ASSERT_NE(borrowed, nullptr);
  EXPECT_EQ(borrowed->GetCursorPos(), (ScreenPoint{50, 60}));
  EXPECT_EQ(borrowed->GetPixel(50, 60), 0xFF0000u);
  borrowed.reset();
  xcb_disconnect(lender);
}

TEST(XcbScreenDCTest, FailsEveryReadOnceTheServerHasGone) {
  auto server = StartXvfb({"-screen", "0", "640x480x24"});
  ASSERT_NE(server, nullptr);
  auto dc = XcbScreenDC::connect(server->display().c_str());
  ASSERT_NE(dc, nullptr);
  ASSERT_TRUE(dc->GetCursorPos().has_value());
  server->stop();
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(dc->GetPixel(0, 0), ScreenDC::kReadFailed);
    EXPECT_EQ(dc->GetCursorPos(), std::nullopt);
    EXPECT_EQ(dc->displaySize(), std::nullopt);
    dc->warpPointer({10, 10});  // goes nowhere, and harms nothing
    EXPECT_EQ(dc->readArea({5, 5}, 3).pixels,
              std::vector<std::uint32_t>(49, ScreenDC::kReadFailed));
  }
}

// Display numbers that no server of this machine listens on: not one just stopped, which a test
// running alongside may already have taken again.
TEST(XcbScreenDCTest, ConnectGivesNullWithoutAServer) {
  EXPECT_EQ(XcbScreenDC::connect(":65000"), nullptr);
  EXPECT_EQ(XcbScreenDC::connect(":not-a-display"), nullptr);
}

}  // namespace
}  // namespace tintora

// The platform's screen without a GUI application, and the fake screen that the window's tests use.

#include "platform/base/screen_dc.h"
#include "platform/platform.h"

#include <gtest/gtest.h>

#include "tests/support/fake_screen_dc.h"

namespace tintora {
namespace {

// Checks two sources of a ScreenDC: the platform's own, which without an application still opens
// but fails its reads, and the fake. A FakeScreen holds the pixels, pointer, display size and
// failure switch, and hands out dcs through open() or opener(). Tests change the screen and look
// through a dc already open, so the dc has to consult the screen at each call. The screen also
// logs reads, warps and opens, which is how the tests see what a caller did.
TEST(OpenDisplayDCTest, WithoutAnApplicationEveryReadFails) {
  const auto platform = OpenPlatform();
  const auto dc = platform->openScreen().dc;
  ASSERT_NE(dc, nullptr);
  EXPECT_EQ(dc->GetCursorPos(), std::nullopt);
  for (const auto& [x, y] : {std::pair{0, 0}, std::pair{-1, -1}, std::pair{100, 100}}) {
    EXPECT_EQ(dc->GetPixel(x, y), ScreenDC::kReadFailed);
  }
  EXPECT_EQ(dc->displaySize(), std::nullopt);
  dc->warpPointer({10, 10});  // goes nowhere, and harms nothing
  const ScreenArea area = dc->readArea({100, 100}, 2);
  EXPECT_EQ(area.rect(), (ScreenRect{98, 98, 5, 5}));
  EXPECT_EQ(area.pixels, std::vector<std::uint32_t>(25, ScreenDC::kReadFailed));
}

TEST(FakeScreenTest, ReadsSetPixelsBeforeThePixelFunctionAndCountsEveryRead) {
  auto screen = test::FakeScreen::create();
  screen->setCursor(ScreenPoint{3, 4});
  // Black is set on purpose: if the fake took 0 for "not set", the later read of this point would
  // fall through to the pixel function and give 3004.
  screen->setPixel(3, 4, 0x000000);
  auto dc = screen->opener()();

  EXPECT_EQ(dc->GetPixel(3, 4), 0x000000u);
  // Neither a set pixel nor a function covers this point yet, so the read fails instead of giving
  // black.
  EXPECT_EQ(dc->GetPixel(5, 6), ScreenDC::kReadFailed);
  screen->setPixelFunction([](int x, int y) { return static_cast<std::uint32_t>(x * 1000 + y); });
  EXPECT_EQ(dc->GetPixel(5, 6), 5006u);
  EXPECT_EQ(dc->GetPixel(3, 4), 0x000000u);
  EXPECT_EQ(dc->GetCursorPos(), (ScreenPoint{3, 4}));

  EXPECT_EQ(screen->cursorReads(), 1);
  // The log keeps call order and repeats, and the first {5, 6} is the read that failed.
  EXPECT_EQ(screen->pixelReads(), (std::vector<ScreenPoint>{{3, 4}, {5, 6}, {5, 6}, {3, 4}}));
  screen->clearReads();
  EXPECT_EQ(screen->cursorReads(), 0);
  EXPECT_TRUE(screen->pixelReads().empty());
}

TEST(FakeScreenTest, FailingReadsGiveNothingAndAllBitsSet) {
  auto screen = test::FakeScreen::create();
  screen->setCursor(ScreenPoint{1, 1});
  screen->setPixel(1, 1, 0x123456);
  auto dc = screen->open();
  screen->setReadsFail(true);
  EXPECT_EQ(dc->GetCursorPos(), std::nullopt);
  EXPECT_EQ(dc->GetPixel(1, 1), ScreenDC::kReadFailed);
  screen->setReadsFail(false);
  EXPECT_EQ(dc->GetPixel(1, 1), 0x123456u);
  // The failed read is counted along with the good one.
  EXPECT_EQ(screen->pixelReads().size(), 2u);
}

// The window system's part: the pointer goes where it is sent and the move is reported.
TEST(FakeScreenTest, AWarpMovesThePointerAndReportsTheMove) {
  auto screen = test::FakeScreen::create();
  screen->setCursor(ScreenPoint{1, 1});
  std::vector<ScreenPoint> reported;
  screen->setMoveHandler([&reported](ScreenPoint to) { reported.push_back(to); });
  auto dc = screen->open();
  EXPECT_EQ(dc->displaySize(), (ScreenSize{1280, 1024}));
  dc->warpPointer({5, 6});
  EXPECT_EQ(dc->GetCursorPos(), (ScreenPoint{5, 6}));
  EXPECT_EQ(reported, (std::vector<ScreenPoint>{{5, 6}}));

  screen->setReadsFail(true);
  // While reads fail, a warp is dropped whole: the pointer stays, and neither the warp log nor the
  // move handler hears of it. The position can be checked only after the switch is turned back, as
  // GetCursorPos would give nothing before.
  dc->warpPointer({7, 8});
  EXPECT_EQ(dc->displaySize(), std::nullopt);
  screen->setReadsFail(false);
  EXPECT_EQ(dc->GetCursorPos(), (ScreenPoint{5, 6}));
  EXPECT_EQ(screen->warps(), (std::vector<ScreenPoint>{{5, 6}}));
  EXPECT_EQ(reported.size(), 1u);
  screen->setDisplaySize(ScreenSize{2560, 1600});
  EXPECT_EQ(dc->displaySize(), (ScreenSize{2560, 1600}));
}

TEST(FakeScreenTest, AnAreaReadsEachPixelAsGetPixelWouldAndCountsAsOnePick) {
  auto screen = test::FakeScreen::create();
  screen->setPixelFunction([](int x, int y) { return static_cast<std::uint32_t>(x * 1000 + y); });
  // Lands at index 3 of the area, the first column of its middle row, and takes the place of the
  // function's 4006.
  screen->setPixel(4, 6, 0x123456);
  auto dc = screen->open();
  const ScreenArea area = dc->readArea({5, 6}, 1);
  EXPECT_EQ(area.rect(), (ScreenRect{4, 5, 3, 3}));
  EXPECT_EQ(area.pixels,
            (std::vector<std::uint32_t>{4005, 5005, 6005, 0x123456, 5006, 6006, 4007, 5007, 6007}));
  EXPECT_EQ(area.centerColor(), dc->GetPixel(5, 6));
  // One entry is the area read, logged as its centre alone; the other is the GetPixel call in the
  // check above. Removing that check would change this count.
  EXPECT_EQ(screen->pixelReads(), (std::vector<ScreenPoint>{{5, 6}, {5, 6}}));
  EXPECT_EQ(screen->areaReads(), (std::vector<ScreenRect>{{4, 5, 3, 3}}));
  screen->setReadsFail(true);
  const ScreenArea failed = dc->readArea({5, 6}, 1);
  EXPECT_EQ(failed.pixels, std::vector<std::uint32_t>(9, ScreenDC::kReadFailed));
  screen->clearReads();
  EXPECT_TRUE(screen->areaReads().empty());
}

TEST(FakeScreenTest, CountsOpensAndTheHandlesStillOpen) {
  auto screen = test::FakeScreen::create();
  // One opener serves repeated opens. opened() is a running total, while openHandles() falls when
  // a dc is destroyed, so the second open gives 2 and 1.
  const ScreenDCOpener open = screen->opener();
  auto first = open();
  EXPECT_EQ(screen->opened(), 1);
  EXPECT_EQ(screen->openHandles(), 1);
  first.reset();
  EXPECT_EQ(screen->openHandles(), 0);
  auto second = open();
  EXPECT_EQ(screen->opened(), 2);
  EXPECT_EQ(screen->openHandles(), 1);
}

}  // namespace
}  // namespace tintora

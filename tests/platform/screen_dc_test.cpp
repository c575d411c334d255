// OpenDisplayDC without a GUI application, and the fake screen that the window's tests use.

#include "platform/screen_dc.h"

#include <gtest/gtest.h>

#include "tests/support/fake_screen_dc.h"

namespace tintora {
namespace {

TEST(OpenDisplayDCTest, WithoutAnApplicationEveryReadFails) {
  const auto dc = OpenDisplayDC();
  ASSERT_NE(dc, nullptr);
  EXPECT_EQ(dc->CursorPos(), std::nullopt);
  for (const auto& [x, y] : {std::pair{0, 0}, std::pair{-1, -1}, std::pair{100, 100}}) {
    EXPECT_EQ(dc->GetPixel(x, y), ScreenDC::kReadFailed);
  }
}

TEST(FakeScreenTest, ReadsSetPixelsBeforeThePixelFunctionAndCountsEveryRead) {
  auto screen = test::FakeScreen::Create();
  screen->SetCursor(ScreenPoint{3, 4});
  screen->SetPixel(3, 4, 0x000000);
  auto dc = screen->Opener()();

  EXPECT_EQ(dc->GetPixel(3, 4), 0x000000u);
  EXPECT_EQ(dc->GetPixel(5, 6), ScreenDC::kReadFailed);
  screen->SetPixelFunction([](int x, int y) { return static_cast<std::uint32_t>(x * 1000 + y); });
  EXPECT_EQ(dc->GetPixel(5, 6), 5006u);
  EXPECT_EQ(dc->GetPixel(3, 4), 0x000000u);
  EXPECT_EQ(dc->CursorPos(), (ScreenPoint{3, 4}));

  EXPECT_EQ(screen->cursor_reads(), 1);
  EXPECT_EQ(screen->pixel_reads(), (std::vector<ScreenPoint>{{3, 4}, {5, 6}, {5, 6}, {3, 4}}));
  screen->ClearReads();
  EXPECT_EQ(screen->cursor_reads(), 0);
  EXPECT_TRUE(screen->pixel_reads().empty());
}

TEST(FakeScreenTest, FailingReadsGiveNothingAndAllBitsSet) {
  auto screen = test::FakeScreen::Create();
  screen->SetCursor(ScreenPoint{1, 1});
  screen->SetPixel(1, 1, 0x123456);
  auto dc = screen->Open();
  screen->SetReadsFail(true);
  EXPECT_EQ(dc->CursorPos(), std::nullopt);
  EXPECT_EQ(dc->GetPixel(1, 1), ScreenDC::kReadFailed);
  screen->SetReadsFail(false);
  EXPECT_EQ(dc->GetPixel(1, 1), 0x123456u);
  EXPECT_EQ(screen->pixel_reads().size(), 2u);
}

TEST(FakeScreenTest, CountsOpensAndTheHandlesStillOpen) {
  auto screen = test::FakeScreen::Create();
  const ScreenDCOpener open = screen->Opener();
  auto first = open();
  EXPECT_EQ(screen->opened(), 1);
  EXPECT_EQ(screen->open_handles(), 1);
  first.reset();
  EXPECT_EQ(screen->open_handles(), 0);
  auto second = open();
  EXPECT_EQ(screen->opened(), 2);
  EXPECT_EQ(screen->open_handles(), 1);
}

}  // namespace
}  // namespace tintora

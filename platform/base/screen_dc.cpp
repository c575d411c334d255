/*
 * A screen reader for places where no screen can be read: queries come back empty or as
 * kReadFailed, while pointer moves and waits do nothing, so callers need no separate path for a
 * missing reader.
 */
#include "platform/base/screen_dc.h"

#include "platform/base/screen_area.h"

namespace tintora {
namespace {

class UnreadableScreenDC final : public ScreenDC {
 public:
  std::optional<ScreenPoint> GetCursorPos() override { return std::nullopt; }
  std::uint32_t GetPixel(int /*x*/, int /*y*/) override { return kReadFailed; }
  std::optional<ScreenSize> displaySize() override { return std::nullopt; }
  void warpPointer(ScreenPoint /*to*/) override {}
  void waitForWindows() override {}
  ScreenArea readArea(ScreenPoint center, int radius) override {
    return UnreadArea(center, radius);
  }
};

}  // namespace

std::unique_ptr<ScreenDC> OpenUnreadableScreenDC() {
  return std::make_unique<UnreadableScreenDC>();
}

}  // namespace tintora

#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "platform/base/screen_area.h"
#include "platform/base/screen_dc.h"

namespace tintora::test {

// A screen for tests of the picker: the test sets the pointer and the pixels, hands Opener() to
// the code under test, and afterwards sees every read, every move of the pointer and how many
// handles are still open. The
// state lives apart from the handles, so it outlives the handle that the code under test
// releases, and a test can check that it was released.
class FakeScreen : public std::enable_shared_from_this<FakeScreen> {
 public:
  using PixelFunction = std::function<std::uint32_t(int x, int y)>;
  using MoveHandler = std::function<void(ScreenPoint to)>;
  using ProfileFunction = std::function<MonitorProfile(ScreenPoint point)>;
  using WaitHandler = std::function<void()>;

  static std::shared_ptr<FakeScreen> create() {
    return std::shared_ptr<FakeScreen>(new FakeScreen);
  }

  // What the code under test calls to open the display.
  ScreenDCOpener opener() {
    return [self = shared_from_this()] { return self->open(); };
  }
  std::unique_ptr<ScreenDC> open();

  // The pointer; nothing stands for a position that cannot be read.
  void setCursor(std::optional<ScreenPoint> position) { m_cursor = position; }

  // One pixel, taking precedence over the pixel function.
  void setPixel(int x, int y, std::uint32_t colour) { m_pixels[{x, y}] = colour; }

  // Every pixel not set one by one; without it such pixels read as kReadFailed, off every monitor.
  void setPixelFunction(PixelFunction function) { m_pixelFunction = std::move(function); }

  // While true, every read fails as on a display that cannot be read: GetPixel gives
  // kReadFailed, GetCursorPos and displaySize nothing, and the pointer does not move. Reads are
  // still counted.
  void setReadsFail(bool fail) { m_readsFail = fail; }

  // The display's size; 1280x1024 unless set, nothing for a size that cannot be read.
  void setDisplaySize(std::optional<ScreenSize> size) { m_displaySize = size; }

  // The colour profile of the monitor at each point; without it no monitor has one.
  void setProfileFunction(ProfileFunction function) { m_profileFunction = std::move(function); }
  // Where the code under test asked for a monitor's profile, in order.
  const std::vector<ScreenPoint>& profileReads() const { return m_profileReads; }

  // Runs after each move of the pointer that the code under test makes, where the window system
  // would report the move to whoever holds the pointer.
  void setMoveHandler(MoveHandler handler) { m_moveHandler = std::move(handler); }

  // Runs at each waitForWindows, where the display has carried out what the windows asked of it:
  // a screen that shows the program's windows takes their places from here.
  void setWindowWaitHandler(WaitHandler handler) { m_waitHandler = std::move(handler); }

  int opened() const { return m_opened; }
  int openHandles() const { return m_openHandles; }
  int cursorReads() const { return m_cursorReads; }
  // The pixel of every pick: each GetPixel's, and each area's centre.
  const std::vector<ScreenPoint>& pixelReads() const { return m_pixelReads; }
  // Where the code under test moved the pointer, in order.
  const std::vector<ScreenPoint>& warps() const { return m_warps; }
  // Every area read, as the rectangle it covers.
  const std::vector<ScreenRect>& areaReads() const { return m_areaReads; }
  void clearReads() {
    m_cursorReads = 0;
    m_profileReads.clear();
    m_pixelReads.clear();
    m_areaReads.clear();
  }

 private:
  class Handle;
  FakeScreen() = default;

  std::optional<ScreenPoint> readCursor() {
    ++m_cursorReads;
    if (m_readsFail) return std::nullopt;
    return m_cursor;
  }

  void warpPointer(ScreenPoint to) {
    if (m_readsFail) return;
    m_warps.push_back(to);
    m_cursor = to;
    if (m_moveHandler) m_moveHandler(to);
  }

  void waitForWindows() {
    if (m_waitHandler) m_waitHandler();
  }

  std::optional<ScreenSize> readDisplaySize() const {
    if (m_readsFail) return std::nullopt;
    return m_displaySize;
  }

  std::uint32_t readPixel(int x, int y) {
    m_pixelReads.push_back({x, y});
    return pixelAt(x, y);
  }

  ScreenArea readArea(ScreenPoint center, int radius) {
    ScreenArea area = UnreadArea(center, radius);
    m_pixelReads.push_back(area.center);
    m_areaReads.push_back(area.rect());
    const ScreenRect rect = area.rect();
    for (int row = 0; row < rect.height; ++row) {
      for (int column = 0; column < rect.width; ++column) {
        area.pixels[static_cast<std::size_t>(row * rect.width + column)] =
            pixelAt(rect.x + column, rect.y + row);
      }
    }
    return area;
  }

  MonitorProfile readProfile(ScreenPoint point) {
    m_profileReads.push_back(point);
    if (m_readsFail || !m_profileFunction) return {};
    return m_profileFunction(point);
  }

  std::uint32_t pixelAt(int x, int y) const {
    if (m_readsFail) return ScreenDC::kReadFailed;
    if (const auto it = m_pixels.find({x, y}); it != m_pixels.end()) return it->second;
    return m_pixelFunction ? m_pixelFunction(x, y) : ScreenDC::kReadFailed;
  }

  std::optional<ScreenPoint> m_cursor;
  std::map<std::pair<int, int>, std::uint32_t> m_pixels;
  PixelFunction m_pixelFunction;
  bool m_readsFail = false;
  std::optional<ScreenSize> m_displaySize = ScreenSize{1280, 1024};
  MoveHandler m_moveHandler;
  ProfileFunction m_profileFunction;
  std::vector<ScreenPoint> m_profileReads;
  WaitHandler m_waitHandler;
  std::vector<ScreenPoint> m_warps;
  int m_opened = 0;
  int m_openHandles = 0;
  int m_cursorReads = 0;
  std::vector<ScreenPoint> m_pixelReads;
  std::vector<ScreenRect> m_areaReads;
};

class FakeScreen::Handle final : public ScreenDC {
 public:
  explicit Handle(std::shared_ptr<FakeScreen> screen) : m_screen(std::move(screen)) {
    ++m_screen->m_opened;
    ++m_screen->m_openHandles;
  }
  ~Handle() override { --m_screen->m_openHandles; }

  std::optional<ScreenPoint> GetCursorPos() override { return m_screen->readCursor(); }
  std::uint32_t GetPixel(int x, int y) override { return m_screen->readPixel(x, y); }
  std::optional<ScreenSize> displaySize() override { return m_screen->readDisplaySize(); }
  void warpPointer(ScreenPoint to) override { m_screen->warpPointer(to); }
  void waitForWindows() override { m_screen->waitForWindows(); }
  ScreenArea readArea(ScreenPoint center, int radius) override {
    return m_screen->readArea(center, radius);
  }
  MonitorProfile profileAt(ScreenPoint point) override { return m_screen->readProfile(point); }

 private:
  std::shared_ptr<FakeScreen> m_screen;
};

inline std::unique_ptr<ScreenDC> FakeScreen::open() {
  return std::make_unique<Handle>(shared_from_this());
}

}  // namespace tintora::test

#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "platform/screen_dc.h"

namespace tintora::test {

// A screen for tests of the picker: the test sets the pointer and the pixels, hands Opener() to
// the code under test, and afterwards sees every read and how many handles are still open. The
// state lives apart from the handles, so it outlives the handle that the code under test
// releases, and a test can check that it was released.
class FakeScreen : public std::enable_shared_from_this<FakeScreen> {
 public:
  using PixelFunction = std::function<std::uint32_t(int x, int y)>;

  static std::shared_ptr<FakeScreen> Create() {
    return std::shared_ptr<FakeScreen>(new FakeScreen);
  }

  // What the code under test calls to open the display.
  ScreenDCOpener Opener() {
    return [self = shared_from_this()] { return self->Open(); };
  }
  std::unique_ptr<ScreenDC> Open();

  // The pointer; nothing stands for a position that cannot be read.
  void SetCursor(std::optional<ScreenPoint> position) { m_cursor = position; }

  // One pixel, taking precedence over the pixel function.
  void SetPixel(int x, int y, std::uint32_t colour) { m_pixels[{x, y}] = colour; }

  // Every pixel not set one by one; without it such pixels read as kReadFailed, off every monitor.
  void SetPixelFunction(PixelFunction function) { m_pixel_function = std::move(function); }

  // While true, every read fails as on a display that cannot be read: GetPixel gives
  // kReadFailed and CursorPos nothing. Reads are still counted.
  void SetReadsFail(bool fail) { m_reads_fail = fail; }

  int opened() const { return m_opened; }
  int open_handles() const { return m_open_handles; }
  int cursor_reads() const { return m_cursor_reads; }
  const std::vector<ScreenPoint>& pixel_reads() const { return m_pixel_reads; }
  void ClearReads() {
    m_cursor_reads = 0;
    m_pixel_reads.clear();
  }

 private:
  class Handle;
  FakeScreen() = default;

  std::optional<ScreenPoint> ReadCursor() {
    ++m_cursor_reads;
    if (m_reads_fail) return std::nullopt;
    return m_cursor;
  }

  std::uint32_t ReadPixel(int x, int y) {
    m_pixel_reads.push_back({x, y});
    if (m_reads_fail) return ScreenDC::kReadFailed;
    if (const auto it = m_pixels.find({x, y}); it != m_pixels.end()) return it->second;
    return m_pixel_function ? m_pixel_function(x, y) : ScreenDC::kReadFailed;
  }

  std::optional<ScreenPoint> m_cursor;
  std::map<std::pair<int, int>, std::uint32_t> m_pixels;
  PixelFunction m_pixel_function;
  bool m_reads_fail = false;
  int m_opened = 0;
  int m_open_handles = 0;
  int m_cursor_reads = 0;
  std::vector<ScreenPoint> m_pixel_reads;
};

class FakeScreen::Handle final : public ScreenDC {
 public:
  explicit Handle(std::shared_ptr<FakeScreen> screen) : m_screen(std::move(screen)) {
    ++m_screen->m_opened;
    ++m_screen->m_open_handles;
  }
  ~Handle() override { --m_screen->m_open_handles; }

  std::optional<ScreenPoint> CursorPos() override { return m_screen->ReadCursor(); }
  std::uint32_t GetPixel(int x, int y) override { return m_screen->ReadPixel(x, y); }

 private:
  std::shared_ptr<FakeScreen> m_screen;
};

inline std::unique_ptr<ScreenDC> FakeScreen::Open() {
  return std::make_unique<Handle>(shared_from_this());
}

}  // namespace tintora::test

#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

namespace tintora {

struct ScreenPoint {
  int x = 0;
  int y = 0;
  friend bool operator==(const ScreenPoint&, const ScreenPoint&) = default;
};

struct ScreenSize {
  int width = 0;
  int height = 0;
  friend bool operator==(const ScreenSize&, const ScreenSize&) = default;
};

// A view of the whole display, in device pixels of the root window, so that one coordinate space
// covers every monitor whatever the scale factor. It reads the screen and moves nothing but the
// pointer.
class ScreenDC {
 public:
  // What a pixel read gives when the pixel cannot be read.
  static constexpr std::uint32_t kReadFailed = 0xFFFFFFFFu;

  virtual ~ScreenDC() = default;

  // The pointer's position on the display; nothing when it cannot be read.
  virtual std::optional<ScreenPoint> CursorPos() = 0;

  // The colour word 0x00BBGGRR of the pixel at (x, y), or kReadFailed.
  virtual std::uint32_t GetPixel(int x, int y) = 0;

  // The whole display's size, the root window's, as it is now; nothing when it cannot be read.
  virtual std::optional<ScreenSize> displaySize() = 0;

  // Moves the pointer to `to` as the user's own move would, so that whoever holds the pointer
  // hears of it. Nothing happens where the display cannot be reached.
  virtual void warpPointer(ScreenPoint to) = 0;
};

using ScreenDCOpener = std::function<std::unique_ptr<ScreenDC>()>;

// Opens the display of the running platform. Never null: where the screen cannot be read (no
// X11 display, a failed connection) every read of the returned object fails. On X11 it may read
// through the QGuiApplication's own connection, so it must be released before the application.
std::unique_ptr<ScreenDC> OpenDisplayDC();

}  // namespace tintora

#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>

namespace tintora {

// One still image of the desktop, in device pixels, decoded once and shared by its copies. Each
// pixel is 0xFFRRGGBB (Qt's RGB32), so that a window can show it without a copy; rows run from the
// top, one every stride words.
struct ScreenImage {
  int width = 0;
  int height = 0;
  std::size_t stride = 0;
  const std::uint32_t* pixels = nullptr;
  std::shared_ptr<const void> owner;  // keeps pixels alive

  std::uint32_t at(int x, int y) const {
    return pixels[static_cast<std::size_t>(y) * stride + static_cast<std::size_t>(x)];
  }
};

// Take-and-pick: the desktop hands the program one still image of itself, over which the program
// picks with its own pointer, loupe and keys, where it cannot read the screen (Wayland).
class ScreenshotService {
 public:
  struct Answer {
    enum class Outcome {
      kTaken,     // image holds the desktop
      kNotTaken,  // reason says why
    };
    // Why there is no image; the window says it in the user's language.
    enum class Reason {
      kNoPortal,  // no portal on the bus offers Screenshot
      kSilent,    // the portal left a call or the request unanswered past its deadline
      kRefused,   // the user refused or cancelled
      // Refused while the user's pictures folder (~/Pictures) does not exist: KDE's portal
      // answers so when it has nowhere to save.
      kNoPicturesFolder,
      kFailed,       // the portal failed, went away, or named no file
      kForeignFile,  // the answer named what is not a regular file of the user's own
      kUnreadable,   // the file could not be read as an image, or is larger than the limits
    };
    Outcome outcome = Outcome::kNotTaken;
    Reason reason = Reason::kFailed;  // for kNotTaken only
    ScreenImage image;                // for kTaken only
  };
  using AnswerHandler = std::function<void(const Answer&)>;

  virtual ~ScreenshotService() = default;

  // Asks for one image for the window with this native id, unless a request is out already; then
  // the call is ignored. The handler runs once, later, from the calling thread's event loop, and
  // never after the request was cancelled or the service is gone; it must not release the service.
  virtual void request(std::uintptr_t window, AnswerHandler handler) = 0;
  // Whether a request is out: its handler has yet to run.
  virtual bool pending() const = 0;
  // Ends the request that is out, if any, at once and without running its handler.
  virtual void cancel() = 0;
};

}  // namespace tintora

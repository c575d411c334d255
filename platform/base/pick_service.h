#pragma once

#include <cstdint>
#include <functional>

#include "model/color_model.h"

namespace tintora {

// Ask-and-wait picking: the desktop shows a picker of its own and answers one request later,
// where the program itself cannot read the screen.
class PickService {
 public:
  struct Answer {
    enum class Outcome {
      kPicked,       // the user chose a pixel: color holds it
      kDismissed,    // cancelled, or the request failed: nothing is to change
      kUnavailable,  // the desktop cannot pick, or did not answer in time: reason says which
    };
    // Why the desktop cannot pick; the window says it in the user's language.
    enum class Reason {
      kNoPortal,  // no portal on the bus offers PickColor
      kSilent,    // the portal let one of the program's own calls go unanswered
    };
    Outcome outcome = Outcome::kDismissed;
    ColorWord color = 0;                // 0x00BBGGRR
    Reason reason = Reason::kNoPortal;  // for kUnavailable only
  };
  using AnswerHandler = std::function<void(const Answer&)>;

  virtual ~PickService() = default;

  // Sends one request for the window with this native id, unless one is out already; then the call
  // is ignored, since a desktop shows one picker at a time. The handler runs once, later, from the
  // calling thread's event loop, and never after the request was cancelled or the service is gone;
  // it must not release the service itself.
  virtual void requestPick(std::uintptr_t window, AnswerHandler handler) = 0;
  // Whether a request is out: its handler has yet to run.
  virtual bool pickPending() const = 0;
  // Ends the request that is out, if any, at once and without running its handler, and asks the
  // desktop to close its picker. Releasing the service does the same.
  virtual void cancelPick() = 0;
};

}  // namespace tintora

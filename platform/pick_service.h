#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace tintora {

// Ask-and-wait picking: the desktop shows a picker of its own and answers one request later,
// where the program itself cannot read the screen.
class PickService {
 public:
  struct Answer {
    enum class Outcome {
      Picked,       // the user chose a pixel: color holds it
      Dismissed,    // cancelled, or the request failed: nothing is to change
      Unavailable,  // the desktop cannot pick, or did not answer in time: message says which,
                    // in English (the catalogues translate it in the context "PickService")
    };
    Outcome outcome = Outcome::Dismissed;
    std::uint32_t color = 0;  // the colour word 0x00BBGGRR
    std::string message;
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

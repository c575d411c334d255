#pragma once

#include <stdexcept>
#include <string>

namespace tintora {

// Raised by a masked field whose required positions are not all filled when the user leaves it
// or presses Enter. The application's error filter recognises it by its type.
class EDBEditError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The exact wording users of the original program know, two blanks after the point included.
inline constexpr const char* kInvalidInputMessage =
    "Invalid input value.  Use escape key to abandon changes";

}  // namespace tintora

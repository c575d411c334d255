#pragma once

#include <chrono>
#include <functional>

namespace tintora {

// The time that a pick goes by: when its frames may begin, and when a place that the loupe left
// shows the screen again. The steady clock's, or a clock that a test moves on by hand.
using PickClock = std::function<std::chrono::steady_clock::time_point()>;

}  // namespace tintora

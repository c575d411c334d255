#pragma once

#include <xcb/xcb.h>

namespace tintora {

// Whether event is input that another client made and sent (SendEvent) rather than the user: a
// key, a button, a pointer move or crossing, a change of the keyboard focus, or an extension's
// input event. Any client can send any of them to any window, naming any key or position.
bool IsSentInput(const xcb_generic_event_t& event);

}  // namespace tintora

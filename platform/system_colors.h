#pragma once

#include <cstdint>

namespace tintora {

// The element colours behind the system colour indices 0 to 30 (the classic numbering: 0 the
// scroll bar, 5 the window background, 13 the highlight, 15 the button face, ...), as colour
// words 0x00BBGGRR. Read afresh on each call, so a changed application palette shows at once.
// Any other index gives 0.
std::uint32_t GetSysColor(int index);

}  // namespace tintora

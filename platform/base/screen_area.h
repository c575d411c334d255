#pragma once

#include <span>

#include "platform/base/screen_dc.h"

namespace tintora {

// Centres are kept within this far of the origin, so that an area's edges never overflow; every
// pixel that far out is off any screen anyway.
inline constexpr int kFarthestAreaCenter = 1 << 30;

// An area around center with every pixel still unread (kReadFailed). The radius is clamped to
// 0..ScreenDC::kMaxAreaRadius and the centre to +-kFarthestAreaCenter.
ScreenArea UnreadArea(ScreenPoint center, int radius);

// The pixels both rectangles cover; empty (zero size) when they share none.
ScreenRect Intersection(const ScreenRect& a, const ScreenRect& b);

bool Intersects(const ScreenRect& a, const ScreenRect& b);

// Marks every pixel of area that lies in rect as not read.
void MarkUnread(ScreenArea& area, const ScreenRect& rect);

// Marks every pixel of area that no monitor shows as not read: off the root, and in the gaps
// between monitors of different sizes. No monitors means no layout to tell, and marks nothing.
void MarkOffMonitors(ScreenArea& area, std::span<const ScreenRect> monitors);

}  // namespace tintora

#pragma once

#include <cstdint>

namespace tintora {

// The elements behind the system colour indices 0 to 30, in the classic numbering; each name
// stands for its index.
struct SysColor {
  enum Index : int {
    kScrollBar,              // 0 the scroll bar track
    kDesktop,                // 1 the desktop background
    kActiveTitle,            // 2 the active title bar
    kInactiveTitle,          // 3 the inactive title bar
    kMenu,                   // 4 the menu background
    kWindow,                 // 5 the window background: lists, edits
    kWindowFrame,            // 6 the window frame line
    kMenuText,               // 7
    kWindowText,             // 8 text on the window background
    kActiveTitleText,        // 9
    kActiveBorder,           // 10 the active window border
    kInactiveBorder,         // 11 the inactive window border
    kWorkspace,              // 12 the background of a window of documents
    kHighlight,              // 13 the selection background
    kHighlightText,          // 14 the selection text
    kButtonFace,             // 15
    kButtonShadow,           // 16
    kGrayText,               // 17 disabled text
    kButtonText,             // 18
    kInactiveTitleText,      // 19
    kButtonHighlight,        // 20
    k3DDarkShadow,           // 21
    k3DLight,                // 22
    kTooltipText,            // 23
    kTooltipBackground,      // 24
    kAlternateFace,          // 25 no element of its own
    kHotTrack,               // 26 a hot-tracked item, a hyperlink
    kActiveTitleGradient,    // 27 the active title bar's gradient end
    kInactiveTitleGradient,  // 28 the inactive title bar's gradient end
    kMenuHighlight,          // 29 the highlighted menu item
    kMenuBar,                // 30
  };
};

// The element colour of a system colour index, as a colour word 0x00BBGGRR. Read afresh on each
// call, so a changed application palette shows at once. A style sheet restyles widgets, each its
// own way, and changes none of these: they are the desktop's colours, one value whoever asks.
// Any index outside 0 to 30 gives 0.
std::uint32_t GetSysColor(int index);

}  // namespace tintora

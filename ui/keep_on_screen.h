#pragma once

#include <QPoint>
#include <QRect>

class QScreen;
class QWidget;

namespace tintora {

// Keeps a window's own placement on the screen: where the position it was given would put part
// of its frame outside the available area of the screen it is on, the window moves just far
// enough to lie inside it. Checked when the window is shown and again whenever a window manager's
// frame changes its size, since only then is that size known; the user's moves are left alone.
void KeepOnScreen(QWidget* window);

// Where a window whose frame is frame stands on screen: unchanged while the available areas of
// the screen and its siblings cover the frame, else moved minimally into the screen's own area.
QPoint PositionOnScreen(const QRect& frame, const QScreen& screen);

}  // namespace tintora

#pragma once

// The geometry of a pick over a still image of the desktop, as the desktop portal's screenshot
// gives it on Wayland, where no program may read the screen: which part of the image each output's
// window shows, which image pixel a pointer over a window stands for, and the aim's keyboard steps.

#include <optional>
#include <vector>

#include "model/placement.h"

namespace tintora {

// An output as Qt lists it: its screen's geometry and device pixel ratio.
struct StillImageOutput {
  Rect geometry;
  double devicePixelRatio = 1;
};

// The part of the image that each output shows, in the order of the outputs, in image pixels;
// empty for an output of empty geometry. exact: one image pixel for each device pixel of every
// output, so the values picked are the screen's own. Otherwise the compositor resampled the image
// and the nearest image pixel is all a pick can give.
struct StillImageLayout {
  std::vector<Rect> parts;
  bool exact = false;
};

// The parts of an image of imageWidth x imageHeight pixels for the outputs. The image shows the
// rectangle that the outputs span, from its top-left corner, laid out as the outputs are. The exact
// layouts, tried in this order; the first whose span is the image's size, and whose parts overlap
// only where the outputs do, is the one:
//  1. every output at one ratio, its geometry times that ratio: sway's and KWin's image at an
//     integer scale (scale 1 included), where Qt reports logical pixels throughout;
//  2. positions as given, sizes times each output's own ratio: GNOME lays its outputs out in
//     device pixels, and Qt reports its sizes in logical pixels where the desktop offers no
//     xdg-output;
//  3. the geometry as given: GNOME's layout as xdg-output reports it, in device pixels throughout.
// Where none fits (sway at a fractional scale, whose image is resampled; sway at mixed scales,
// whose image is the logical layout scaled up by the largest ratio; outputs that changed since the
// shot), the outputs' span is stretched over the whole image, each edge to the nearest image pixel
// so that outputs that touch still touch, and the layout is not exact.
StillImageLayout LayOutStillImage(const std::vector<StillImageOutput>& outputs, int imageWidth,
                                  int imageHeight);

// A window's size, in the units its own events come in. On GNOME that is logical pixels even where
// the screen's geometry says device pixels, so a position goes through it rather than the ratio.
struct WindowSize {
  int width = 0;
  int height = 0;
};

// A position within a window, with the fraction that the window's events carry: at scale 2 the
// half between two logical pixels is a device pixel of its own.
struct WindowPosition {
  double x = 0;
  double y = 0;
};

// The image pixel under position over the window that shows part across its whole size: the
// position as a share of the window, times the part's size, floored, so that each device pixel
// answers for the positions from its left edge to just short of the next. Positions before the
// window come to its first pixel, those at or past its end (the last device pixel arrives as x =
// width exactly) to its last. Nothing for an empty part or window: no pixel stands under it.
std::optional<Point> StillImagePixelAt(const Rect& part, WindowSize window,
                                       WindowPosition position);

// Where the centre of pixel lies in the window that shows part, for drawing the aim there; it maps
// back to pixel. Nothing where the pixel lies outside part: another output's window draws it.
std::optional<WindowPosition> StillImagePixelCenter(const Rect& part, WindowSize window,
                                                    Point pixel);

// Where a keyboard step of (dx, dy) image pixels takes the aim from pixel `from`: where StepWithin
// takes it over the rectangle that the parts span, if that lies on a part. A step from a part into
// the gap between outputs goes only as far as that part reaches, so that it slides along the edge
// rather than leave the image shown; an aim on no part (steps never take it there) comes to the
// first part. No part at all: the aim stays.
Point StepOverStillImage(Point from, int dx, int dy, const std::vector<Rect>& parts);

}  // namespace tintora

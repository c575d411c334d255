#pragma once

#include "model/placement.h"

namespace tintora {

// Where a step of (dx, dy) pixels takes the pointer from `from` without leaving area: along each
// axis as far as the area reaches, so that a step at an edge slides along it. A point already
// outside the area comes to its nearest pixel inside. An empty area holds no pixel to go to: the
// point stays where it is.
Point StepWithin(const Point& from, int dx, int dy, const Rect& area);

}  // namespace tintora

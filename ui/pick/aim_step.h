#pragma once

#include <Qt>
#include <optional>

#include "model/placement.h"

namespace tintora {

// How far an arrow key moves the aim of a keyboard pick, in device pixels: one, or ten with
// Shift. Nothing for any other key or with any other modifier.
inline std::optional<Point> AimStepOfKey(int key, Qt::KeyboardModifiers modifiers) {
  modifiers &= ~Qt::KeypadModifier;
  if (modifiers != Qt::NoModifier && modifiers != Qt::ShiftModifier) return std::nullopt;
  const int length = modifiers == Qt::ShiftModifier ? 10 : 1;
  switch (key) {
    case Qt::Key_Left:
      return Point{-length, 0};
    case Qt::Key_Right:
      return Point{length, 0};
    case Qt::Key_Up:
      return Point{0, -length};
    case Qt::Key_Down:
      return Point{0, length};
    default:
      return std::nullopt;
  }
}

}  // namespace tintora

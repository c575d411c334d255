#include "model/still_image.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "model/pointer_step.h"

namespace tintora {

namespace {

using Length = std::int64_t;

// A rectangle by its edges, the far ones excluded, wide enough for any int geometry scaled up.
struct Box {
  Length left = 0;
  Length top = 0;
  Length right = 0;
  Length bottom = 0;
};

bool Overlap(const Box& a, const Box& b) {
  return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

// span grown to hold box as well; box itself where there is no span yet.
void Extend(std::optional<Box>& span, const Box& box) {
  span = span ? Box{std::min(span->left, box.left), std::min(span->top, box.top),
                    std::max(span->right, box.right), std::max(span->bottom, box.bottom)}
              : box;
}

bool IsEmpty(const Rect& rect) { return rect.width <= 0 || rect.height <= 0; }

Box BoxOf(const Rect& rect) {
  return {rect.x, rect.y, Length{rect.x} + rect.width, Length{rect.y} + rect.height};
}

// Far beyond any desktop, and small enough that a box of such lengths cannot overflow.
constexpr double kReach = 1ll << 40;

// value times factor, where that is a whole number of pixels: a layout that leaves half pixels
// (1366 at 1.25) is not one that the image can hold pixel for pixel. Also nothing for a ratio that
// is not a number.
std::optional<Length> Scaled(int value, double factor) {
  const double scaled = value * factor;
  if (!(std::fabs(scaled) <= kReach) || scaled != std::floor(scaled)) return std::nullopt;
  return static_cast<Length>(scaled);
}

using Factor = double (*)(const StillImageOutput&);

// The parts with each output's position and size scaled by the factors given, where that fills an
// image of width x height exactly and the parts overlap only where the outputs do.
std::optional<std::vector<Rect>> PlacedExactly(const std::vector<StillImageOutput>& outputs,
                                               int width, int height, Factor position,
                                               Factor size) {
  std::vector<std::optional<Box>> boxes;
  std::optional<Box> span;
  for (const StillImageOutput& output : outputs) {
    if (IsEmpty(output.geometry)) {
      boxes.emplace_back();
      continue;
    }
    const auto x = Scaled(output.geometry.x, position(output));
    const auto y = Scaled(output.geometry.y, position(output));
    const auto w = Scaled(output.geometry.width, size(output));
    const auto h = Scaled(output.geometry.height, size(output));
    if (!x || !y || !w || !h || *w <= 0 || *h <= 0) return std::nullopt;
    const Box box{*x, *y, *x + *w, *y + *h};
    Extend(span, box);
    boxes.push_back(box);
  }
  if (!span || span->right - span->left != width || span->bottom - span->top != height) {
    return std::nullopt;
  }

  for (std::size_t i = 0; i < boxes.size(); ++i) {
    for (std::size_t j = i + 1; j < boxes.size(); ++j) {
      if (boxes[i] && boxes[j] && Overlap(*boxes[i], *boxes[j]) &&
          !Overlap(BoxOf(outputs[i].geometry), BoxOf(outputs[j].geometry))) {
        return std::nullopt;
      }
    }
  }

  // Within the image now, so every value fits an int.
  std::vector<Rect> parts;
  for (const std::optional<Box>& box : boxes) {
    if (!box) {
      parts.emplace_back();
      continue;
    }
    parts.push_back(
        {static_cast<int>(box->left - span->left), static_cast<int>(box->top - span->top),
         static_cast<int>(box->right - box->left), static_cast<int>(box->bottom - box->top)});
  }
  return parts;
}

// The edge at `edge` along an axis that runs from spanStart for spanLength, stretched over
// imageLength to the nearest pixel. In floating point: the product of an int geometry's span and
// an image's size can overflow 64 bits, and a double is exact for any real desktop.
int StretchedEdge(Length edge, Length spanStart, Length spanLength, int imageLength) {
  return static_cast<int>(std::lround(static_cast<double>(edge - spanStart) * imageLength /
                                      static_cast<double>(spanLength)));
}

std::vector<Rect> Stretched(const std::vector<StillImageOutput>& outputs, int width, int height) {
  std::vector<Rect> parts(outputs.size());
  std::optional<Box> span;
  for (const StillImageOutput& output : outputs) {
    if (IsEmpty(output.geometry)) continue;
    Extend(span, BoxOf(output.geometry));
  }
  if (!span) return parts;
  const Length spanWidth = span->right - span->left;
  const Length spanHeight = span->bottom - span->top;
  for (std::size_t i = 0; i < outputs.size(); ++i) {
    if (IsEmpty(outputs[i].geometry)) continue;
    const Box box = BoxOf(outputs[i].geometry);
    const int left = StretchedEdge(box.left, span->left, spanWidth, width);
    const int top = StretchedEdge(box.top, span->top, spanHeight, height);
    parts[i] = {left, top, StretchedEdge(box.right, span->left, spanWidth, width) - left,
                StretchedEdge(box.bottom, span->top, spanHeight, height) - top};
  }
  return parts;
}

// Whether rect holds a pixel, and its last one fits an int.
bool HoldsPixels(const Rect& rect) {
  constexpr Length kLast = std::numeric_limits<int>::max();
  return !IsEmpty(rect) && Length{rect.x} + rect.width - 1 <= kLast &&
         Length{rect.y} + rect.height - 1 <= kLast;
}

// Multiplied before it is divided: a share of the window taken first can fall just short of a
// pixel's edge (19.5 of 1080 rows at scale 2 gives 38.99...), where the product of a position
// that the events carry and the part's length is exact.
int PixelAlong(double position, int windowLength, int partStart, int partLength) {
  const double along = position * partLength / windowLength;
  if (!(along > 0)) return partStart;  // before the window, or not a number
  if (along >= partLength) return partStart + (partLength - 1);
  return partStart + static_cast<int>(along);
}

}  // namespace

StillImageLayout LayOutStillImage(const std::vector<StillImageOutput>& outputs, int imageWidth,
                                  int imageHeight) {
  if (imageWidth <= 0 || imageHeight <= 0) return {std::vector<Rect>(outputs.size()), false};

  const auto ratio = [](const StillImageOutput& output) { return output.devicePixelRatio; };
  const auto one = [](const StillImageOutput&) { return 1.0; };

  std::optional<double> common;
  bool oneRatio = true;
  for (const StillImageOutput& output : outputs) {
    if (IsEmpty(output.geometry)) continue;
    if (common && *common != output.devicePixelRatio) oneRatio = false;
    common = output.devicePixelRatio;
  }
  if (common && oneRatio) {
    if (auto parts = PlacedExactly(outputs, imageWidth, imageHeight, ratio, ratio)) {
      return {std::move(*parts), true};
    }
  }
  if (auto parts = PlacedExactly(outputs, imageWidth, imageHeight, one, ratio)) {
    return {std::move(*parts), true};
  }
  if (auto parts = PlacedExactly(outputs, imageWidth, imageHeight, one, one)) {
    return {std::move(*parts), true};
  }
  return {Stretched(outputs, imageWidth, imageHeight), false};
}

std::optional<Point> StillImagePixelAt(const Rect& part, WindowSize window,
                                       WindowPosition position) {
  if (!HoldsPixels(part) || window.width <= 0 || window.height <= 0) return std::nullopt;
  return Point{PixelAlong(position.x, window.width, part.x, part.width),
               PixelAlong(position.y, window.height, part.y, part.height)};
}

std::optional<WindowPosition> StillImagePixelCenter(const Rect& part, WindowSize window,
                                                    Point pixel) {
  if (!HoldsPixels(part) || window.width <= 0 || window.height <= 0 || !Contains(part, pixel)) {
    return std::nullopt;
  }
  return WindowPosition{(Length{pixel.x} - part.x + 0.5) * window.width / part.width,
                        (Length{pixel.y} - part.y + 0.5) * window.height / part.height};
}

Point StepOverStillImage(Point from, int dx, int dy, const std::vector<Rect>& parts) {
  std::optional<Box> span;
  const Rect* home = nullptr;
  for (const Rect& part : parts) {
    if (IsEmpty(part)) continue;
    Extend(span, BoxOf(part));
    if (!home || (!Contains(*home, from) && Contains(part, from))) home = &part;
  }
  if (!span) return from;

  // A span wider than an int holds comes only from parts that no image has; cut to what fits.
  constexpr Length kLongest = std::numeric_limits<int>::max();
  const Rect whole{static_cast<int>(span->left), static_cast<int>(span->top),
                   static_cast<int>(std::min(span->right - span->left, kLongest)),
                   static_cast<int>(std::min(span->bottom - span->top, kLongest))};
  const Point to = StepWithin(from, dx, dy, whole);
  for (const Rect& part : parts) {
    if (!IsEmpty(part) && Contains(part, to)) return to;
  }
  return StepWithin(from, dx, dy, *home);
}

}  // namespace tintora

#pragma once

#include <QWidget>
#include <chrono>
#include <optional>

#include "model/color_model.h"
#include "model/loupe_layout.h"
#include "platform/screen_dc.h"

namespace tintora {

// A small window beside the pointer that shows the device pixels around it magnified, one cell
// for each, with no smoothing; the centre, the pixel that a pick reads, outlined in black and
// white so that it stands out on any colour; the picked colour as #RRGGBB beneath; and a neutral
// pattern for pixels that no read could show. All in device pixels of the root, as the screen
// reader gives them, at any scale factor. It takes no input and no focus, stands clear of the
// area it magnifies, and tells which pixels of a new read may show itself rather than the screen.
class Loupe : public QWidget {
  Q_OBJECT

 public:
  // 15 by 15 device pixels.
  static constexpr int kRadius = 7;
  // Logical pixels: the size of one magnified cell, and the room between the area and the loupe.
  static constexpr int kCellSize = 8;
  static constexpr int kGap = 16;
  // How long a place that the loupe has left may still show it.
  static constexpr std::chrono::milliseconds kSettle = LoupeFootprint::kSettle;

  explicit Loupe(QWidget* parent = nullptr);

  // Marks as not read each pixel of area that may show the loupe rather than the screen: where it
  // stands, and where it stood too lately for the windows beneath to have painted again. False
  // when the centre is one of them, and a pick there must wait kSettle.
  bool markOwnPixels(ScreenArea& area);

  // Shows area magnified and picked beneath, beside the area's centre, on the monitor under it.
  // Moves only when its place changes and repaints only when what it shows does. Hides where
  // no place on that monitor keeps clear of the area.
  void showArea(const ScreenArea& area, ColorWord picked);

  const ScreenArea& shownArea() const { return m_area; }
  ColorWord shownColor() const { return m_picked; }
  // Where it stands on the screen, in device pixels; nothing while hidden.
  std::optional<ScreenRect> standing() const;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void hideEvent(QHideEvent* event) override;

 private:
  ScreenArea m_area;
  ColorWord m_picked = 0;
  LoupeFootprint m_footprint;
};

}  // namespace tintora

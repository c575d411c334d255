#pragma once

#include <QImage>
#include <QWidget>
#include <array>
#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "model/color_management/pixel_pick.h"
#include "model/color_model.h"
#include "model/loupe_layout.h"
#include "platform/base/screen_dc.h"

namespace tintora {

class FrameClock;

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
  // A display's frame, for a loupe with a clock of its own: it follows the pointer at most this
  // often, however often it moves.
  static constexpr std::chrono::milliseconds kFrame{16};

  // The device pixel ratios it draws at: a screen's beyond them counts as the nearest.
  static constexpr qreal kLeastRatio = 1.0 / 16;
  static constexpr qreal kGreatestRatio = 16;

  explicit Loupe(QWidget* parent = nullptr, std::chrono::milliseconds frame = kFrame);
  // Follows the frames of clock, which the window that it serves paints by too, and goes by its
  // time.
  Loupe(QWidget* parent, FrameClock& clock);
  // Inside window rather than a window of its own, where no program may place a window (Wayland):
  // window covers its screen, whose device pixels the areas are in, and shows what the loupe
  // magnifies, so that nothing the loupe covers is read.
  static Loupe* inside(QWidget& window, FrameClock& clock);
  ~Loupe() override;

  // Its size in logical pixels at a device pixel ratio, with a text line of textHeight.
  static QSize logicalSizeAt(qreal ratio, int textHeight);

  // Marks as not read each pixel of area that may show the loupe rather than the screen: where it
  // stands, and where it stood too lately for the windows beneath to have painted again. False
  // when the centre is one of them: a pick there cannot take what this read found.
  bool markOwnPixels(ScreenArea& area);

  // Shows area magnified and picked beneath, beside the area's centre, on the monitor under it:
  // at once where it stood in the area's way or was hidden, else with its clock's next frame, the
  // latest area then. Moves only when its place changes and repaints only when
  // what it shows does. Hides where no place on that monitor keeps clear of the area.
  // lines: as PickPixel gives them; without them the picked colour alone.
  void showArea(const ScreenArea& area, ColorWord picked, std::vector<LoupeLine> lines = {});

  // What it shows now, which a later area replaces within a frame.
  const ScreenArea& shownArea() const { return m_area; }
  ColorWord shownColor() const { return m_picked; }
  const std::vector<LoupeLine>& shownLines() const { return m_lines; }
  // Where it stands on the screen, in device pixels; nothing while hidden.
  std::optional<ScreenRect> standing() const;
  // Whether it stands on point now, or near enough that rounding may put it there.
  bool covers(ScreenPoint point) const;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void hideEvent(QHideEvent* event) override;

 private:
  // The characters of a colour's text, drawn once for a scale.
  struct Glyphs {
    static Glyphs of(const QFont& font, qreal ratio);
    // text, of those characters, centred on center (logical pixels).
    void draw(QPainter& painter, QPointF center, std::string_view text) const;
    // Its width in device pixels.
    int width(std::string_view text) const;

    QImage image;
    int cell = 0;                       // device pixels from one character's start to the next
    std::array<int, 17> advances = {};  // device pixels of each one's own advance
  };

  Loupe(QWidget* parent, FrameClock& clock, Qt::WindowFlags flags);
  void showNext();
  void showPending();
  // The glyphs for a scale, drawn again only when it changes.
  const Glyphs& glyphsAt(qreal ratio);
  // The labels of the lines, drawn once for a scale, as the glyphs are.
  const QImage& labelImage(LoupeLine::Label label, qreal ratio);
  // Logical pixels that the widest line of any readout takes.
  int readoutWidth(qreal ratio);
  void drawLines(QPainter& painter, const QRect& textRect, qreal ratio);

  ScreenArea m_area;
  ColorWord m_picked = 0;
  std::vector<LoupeLine> m_lines;
  // What it paints: m_area's cells, one image pixel for each device pixel, and m_picked's text
  // copied together from m_glyphs.
  QImage m_magnified;
  Glyphs m_glyphs;
  std::array<QImage, 6> m_labels;
  ScreenArea m_nextArea;
  ColorWord m_nextPicked = 0;
  std::vector<LoupeLine> m_nextLines;
  std::unique_ptr<FrameClock> m_ownClock;
  FrameClock* m_clock;
  // An area waits in m_nextArea for the next frame.
  bool m_pending = false;
  // The clock's frame in which it last followed.
  std::uint64_t m_shownIn = 0;
  LoupeFootprint::Clock::time_point m_shownAt{};
  LoupeFootprint m_footprint;
};

}  // namespace tintora

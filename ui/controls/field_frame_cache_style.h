#pragma once

#include <QPixmap>
#include <QProxyStyle>
#include <QSize>
#include <vector>

namespace tintora {

// The style of the text fields: the application's default style, whose field frame (Qt's line edit
// panel: the frame with its rounded, antialiased edges and the base fill) is drawn once for each
// look and then copied. A field repaints with each picked colour, and the frame took as long to
// draw as its text.
class FieldFrameCacheStyle : public QProxyStyle {
 public:
  // The one that the fields share, and with it the frames drawn; the application owns it.
  static FieldFrameCacheStyle* shared();

  void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override;

 private:
  // Everything of the option that the frame's look may depend on, and the scale it is drawn at.
  struct Look {
    QSize size;
    unsigned state = 0;
    qint64 palette = 0;
    qreal ratio = 1;
    int direction = 0;
    int lineWidth = 0;
    int midLineWidth = 0;
    int features = 0;
    bool operator==(const Look&) const = default;
  };
  struct Drawn {
    Look look;
    QPixmap panel;
  };
  // A field has a handful of looks (focus, enabled, read-only), and a window a few fields; the
  // oldest goes first.
  static constexpr std::size_t kLooks = 24;

  mutable std::vector<Drawn> m_drawn;
};

}  // namespace tintora

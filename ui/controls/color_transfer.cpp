#include "ui/controls/color_transfer.h"

#include <QApplication>
#include <QDrag>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QWidget>

#include "model/color_exchange.h"
#include "ui/controls/qt_color.h"
#include "ui/controls/swatch_painter.h"

namespace tintora {

namespace {

// The swatch that follows the pointer, just below and to the right of it.
constexpr int kDragImageSide = 24;
constexpr QPoint kDragImageHotSpot{-8, -8};

QPixmap DragImage(ColorWord color, const QWidget& source) {
  const qreal ratio = source.devicePixelRatioF();
  QPixmap image(QSize(kDragImageSide, kDragImageSide) * ratio);
  image.setDevicePixelRatio(ratio);
  QPainter painter(&image);
  PaintSwatch(painter, QRect(0, 0, kDragImageSide, kDragImageSide), color, SwatchFrame::kBevel,
              source.palette());
  return image;
}

}  // namespace

std::unique_ptr<QMimeData> ColorMimeData(ColorWord color) {
  auto data = std::make_unique<QMimeData>();
  data->setColorData(ToQColor(color));
  data->setText(QString::fromStdString(WebText(color)));
  return data;
}

std::optional<ColorWord> DroppedColor(const QMimeData& data) {
  if (data.hasColor()) {
    const QColor color = qvariant_cast<QColor>(data.colorData());
    if (color.isValid()) return ColorWordOf(color);
  }
  if (!data.hasText()) return std::nullopt;
  return ParseDroppedText(data.text().toStdString());
}

ColorDragStarter::ColorDragStarter(QWidget* watched, ColorAt colorAt, StartsAt startsAt,
                                   QWidget* source)
    : QObject(watched),
      m_source(source != nullptr ? source : watched),
      m_colorAt(std::move(colorAt)),
      m_startsAt(std::move(startsAt)) {
  watched->installEventFilter(this);
}

bool ColorDragStarter::eventFilter(QObject*, QEvent* event) {
  switch (event->type()) {
    case QEvent::MouseButtonPress: {
      const auto* mouse = static_cast<QMouseEvent*>(event);
      m_press.reset();
      const QPoint at = mouse->position().toPoint();
      if (mouse->button() != Qt::LeftButton) break;
      if (const std::optional<ColorWord> color = m_colorAt(at)) m_press = Press{at, *color};
      break;
    }
    case QEvent::MouseMove: {
      const auto* mouse = static_cast<QMouseEvent*>(event);
      if (!m_press) break;
      if (!(mouse->buttons() & Qt::LeftButton)) {
        m_press.reset();
        break;
      }
      const QPoint at = mouse->position().toPoint();
      if ((at - m_press->at).manhattanLength() <= QApplication::startDragDistance()) break;
      if (m_startsAt && !m_startsAt(at)) break;
      const ColorWord color = m_press->color;
      m_press.reset();
      drag(color);
      return true;
    }
    case QEvent::MouseButtonRelease:
      m_press.reset();
      break;
    default:
      break;
  }
  return false;
}

void ColorDragStarter::drag(ColorWord color) {
  emit dragStarting(color);
  auto* drag = new QDrag(m_source);
  drag->setMimeData(ColorMimeData(color).release());
  drag->setPixmap(DragImage(color, *m_source));
  drag->setHotSpot(kDragImageHotSpot);
  // Copied only: the colour stays where it came from.
  drag->exec(Qt::CopyAction);
}

}  // namespace tintora

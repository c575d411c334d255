#include "ui/controls/color_transfer.h"

#include <QApplication>
#include <QDrag>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QWidget>
#include <array>
#include <cstring>

#include "model/color_exchange.h"
#include "ui/controls/qt_color.h"
#include "ui/controls/swatch_painter.h"

namespace tintora {

namespace {

// The swatch that follows the pointer, just below and to the right of it.
constexpr int kDragImageSide = 24;
// Negative, so the image's corner lies eight pixels right of and below the pointer, not under it.
constexpr QPoint kDragImageHotSpot{-8, -8};

const QString kColorFormat = QStringLiteral("application/x-color");

// What data holds for a format as it came, before QMimeData converts it to the type asked for:
// colorData() would read any text there as a colour name. Qt's own drops turn its 8-byte form
// into a QColor on the way; a drop within the program holds the QColor it was given.
struct StoredMimeData : QMimeData {
  static QVariant of(const QMimeData& data, const QString& format) {
    return (data.*&StoredMimeData::retrieveData)(format, QMetaType::fromType<QByteArray>());
  }
};

// Qt's colour data in its 8-byte form only: red, green, blue and alpha, 16 bits each in the
// sender's byte order, as Qt writes them. Nothing for any other bytes, or for a colour that is
// wholly transparent, which has no colour to take.
std::optional<QColor> QtColorData(const QMimeData& data) {
  if (!data.hasFormat(kColorFormat)) return std::nullopt;
  const QVariant stored = StoredMimeData::of(data, kColorFormat);
  QColor color;
  if (stored.metaType() == QMetaType::fromType<QColor>()) {
    color = stored.value<QColor>();
  } else if (stored.metaType() == QMetaType::fromType<QByteArray>() &&
             stored.toByteArray().size() == 8) {
    std::array<quint16, 4> channels{};
    std::memcpy(channels.data(), stored.toByteArray().constData(), sizeof channels);
    color = QColor::fromRgba64(channels[0], channels[1], channels[2], channels[3]);
  }
  if (!color.isValid() || color.alpha() == 0) return std::nullopt;
  return color;
}

QPixmap DragImage(ColorWord color, const QWidget& source) {
  const qreal ratio = source.devicePixelRatioF();
  // Allocated in device pixels but painted in logical ones: at a ratio of 1.5 the pixmap is 36
  // pixels wide and the swatch still 24 units.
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
  if (const std::optional<QColor> color = QtColorData(data)) return ColorWordOf(*color);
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
      // A press of any button drops the stored one, so a right press during a left drag gesture
      // cancels it.
      m_press.reset();
      const QPoint at = mouse->position().toPoint();
      if (mouse->button() != Qt::LeftButton) break;
      if (const std::optional<ColorWord> color = m_colorAt(at)) m_press = Press{at, *color};
      break;
    }
    case QEvent::MouseMove: {
      const auto* mouse = static_cast<QMouseEvent*>(event);
      if (!m_press) break;
      // The left button may have come up without a release reaching this widget; the stale press
      // must not start a drag.
      if (!(mouse->buttons() & Qt::LeftButton)) {
        m_press.reset();
        break;
      }
      const QPoint at = mouse->position().toPoint();
      // The distance must be exceeded: with a limit of 10, a move by (6, 4) does not start the
      // drag, one by (6, 5) does.
      if ((at - m_press->at).manhattanLength() <= QApplication::startDragDistance()) break;
      // A refusal keeps the press, so a later move can still start the drag.
      if (m_startsAt && !m_startsAt(at)) break;
      const ColorWord color = m_press->color;
      // Cleared before the drag, whose own event loop may bring further mouse events back to this
      // filter.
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
  // The drag takes ownership of the data, hence the release.
  drag->setMimeData(ColorMimeData(color).release());
  drag->setPixmap(DragImage(color, *m_source));
  drag->setHotSpot(kDragImageHotSpot);
  // Copied only: the colour stays where it came from.
  drag->exec(Qt::CopyAction);
}

}  // namespace tintora

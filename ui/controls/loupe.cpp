#include "ui/controls/loupe.h"

#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/screen_area.h"
#include "ui/controls/swatch_painter.h"

namespace tintora {
namespace {

const QColor kFrameColor(0x2B, 0x2B, 0x2B);
const QColor kTextColor(Qt::white);
// Two greys in a checkerboard: no colour a screen shows, and plainly not one.
const QColor kNeutralDark(0x80, 0x80, 0x80);
const QColor kNeutralLight(0xB0, 0xB0, 0xB0);

int DevicePixels(qreal logical, qreal ratio) {
  return std::max(1, static_cast<int>(std::lround(logical * ratio)));
}

// The loupe's parts in device pixels: a frame, the cells of the area, the text strip beneath.
struct Metrics {
  Metrics(qreal ratio, int side, int textHeight)
      : side(side),
        cell(DevicePixels(Loupe::kCellSize, ratio)),
        frame(DevicePixels(1, ratio)),
        gap(DevicePixels(Loupe::kGap, ratio)),
        text(DevicePixels(textHeight + 4, ratio)),
        logicalSize(static_cast<int>(std::ceil(width() / ratio)),
                    static_cast<int>(std::ceil(height() / ratio))) {}

  int width() const { return 2 * frame + side * cell; }
  int height() const { return 2 * frame + side * cell + text; }
  QRect cellRect(int column, int row) const {
    return {frame + column * cell, frame + row * cell, cell, cell};
  }
  QRect textRect() const { return {frame, frame + side * cell, side * cell, text}; }

  int side;
  int cell;
  int frame;
  int gap;
  int text;
  QSize logicalSize;
};

// A screen's rectangle in device pixels: Qt keeps a screen's top-left corner the same in both
// spaces and scales its size.
QRect DeviceGeometry(const QScreen& screen) {
  const QRect logical = screen.geometry();
  return {logical.topLeft(), (QSizeF(logical.size()) * screen.devicePixelRatio()).toSize()};
}

long long DistanceTo(const QRect& rect, ScreenPoint point) {
  const long long dx = std::max({rect.left() - point.x, 0, point.x - rect.right()});
  const long long dy = std::max({rect.top() - point.y, 0, point.y - rect.bottom()});
  return dx * dx + dy * dy;
}

// The screen that shows point, or the one nearest to it, as for a point in a gap between
// monitors; null without screens.
QScreen* ScreenNearest(ScreenPoint point) {
  QScreen* nearest = nullptr;
  long long best = std::numeric_limits<long long>::max();
  for (QScreen* screen : QGuiApplication::screens()) {
    const long long distance = DistanceTo(DeviceGeometry(*screen), point);
    if (distance < best) {
      best = distance;
      nearest = screen;
    }
  }
  return nearest;
}

// A device position as Qt's logical one on screen, and back, as Qt maps window positions.
QPoint ToLogical(const QScreen& screen, Point device) {
  const QPoint origin = screen.geometry().topLeft();
  return origin +
         (QPointF(device.x - origin.x(), device.y - origin.y()) / screen.devicePixelRatio())
             .toPoint();
}

ScreenRect ToDevice(const QScreen& screen, const QRect& logical) {
  const QPoint origin = screen.geometry().topLeft();
  const qreal ratio = screen.devicePixelRatio();
  const QPoint corner = origin + (QPointF(logical.topLeft() - origin) * ratio).toPoint();
  const QSize size = (QSizeF(logical.size()) * ratio).toSize();
  return {corner.x(), corner.y(), size.width(), size.height()};
}

// One device pixel more on every side: what rounding between the two spaces may add.
Rect Widened(const ScreenRect& rect) {
  return {rect.x - 1, rect.y - 1, rect.width + 2, rect.height + 2};
}

void PaintCell(QPainter& painter, const QRect& cell, std::uint32_t pixel) {
  if (pixel != ScreenDC::kReadFailed) {
    painter.fillRect(cell, ToQColor(pixel & kMaxColor));
    return;
  }
  painter.fillRect(cell, kNeutralLight);
  const int half = std::max(1, cell.width() / 2);
  painter.fillRect(QRect(cell.left(), cell.top(), half, half), kNeutralDark);
  painter.fillRect(
      QRect(cell.left() + half, cell.top() + half, cell.width() - half, cell.height() - half),
      kNeutralDark);
}

// Two rings around the cell, white inside black, each ring pixels wide, over the edges of the
// cells around it: one of them stands out on any colour, and the cell keeps all its pixels.
void PaintOutlined(QPainter& painter, const QRect& cell, std::uint32_t pixel, int ring) {
  const QRect white = cell.adjusted(-ring, -ring, ring, ring);
  painter.fillRect(white.adjusted(-ring, -ring, ring, ring), Qt::black);
  painter.fillRect(white, Qt::white);
  PaintCell(painter, cell, pixel);
}

}  // namespace

Loupe::Loupe(QWidget* parent)
    : QWidget(parent, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowTransparentForInput |
                          Qt::WindowDoesNotAcceptFocus | Qt::BypassWindowManagerHint) {
  setAttribute(Qt::WA_ShowWithoutActivating);
  setAttribute(Qt::WA_TransparentForMouseEvents);
  // Every pixel is painted: nothing needs clearing first.
  setAttribute(Qt::WA_OpaquePaintEvent);
  setFocusPolicy(Qt::NoFocus);
  setWindowTitle(tr("Loupe"));
  m_area = UnreadArea({}, kRadius);
  setFixedSize(Metrics(devicePixelRatioF(), m_area.side(), fontMetrics().height()).logicalSize);
}

std::optional<ScreenRect> Loupe::standing() const {
  const auto rect = m_footprint.standing();
  if (!rect) return std::nullopt;
  // The footprint keeps a pixel of room on each side.
  return ScreenRect{rect->x + 1, rect->y + 1, rect->width - 2, rect->height - 2};
}

bool Loupe::markOwnPixels(ScreenArea& area) {
  bool centerShown = true;
  for (const Rect& rect : m_footprint.unsettled(LoupeFootprint::Clock::now())) {
    const ScreenRect own{rect.x, rect.y, rect.width, rect.height};
    if (own.contains(area.center)) centerShown = false;
    MarkUnread(area, own);
  }
  return centerShown;
}

void Loupe::showArea(const ScreenArea& area, ColorWord picked) {
  QScreen* screen = ScreenNearest(area.center);
  if (screen == nullptr) return hide();
  const Metrics metrics(screen->devicePixelRatio(), area.side(), fontMetrics().height());
  const QSize size = metrics.logicalSize;
  const ScreenRect deviceSize = ToDevice(*screen, QRect(QPoint(), size));
  const QRect monitor = DeviceGeometry(*screen);
  // Laid out with the size the window really has on the screen, rounding included, and the
  // pixel of room that the footprint keeps.
  const auto corner =
      LoupePosition({area.center.x, area.center.y},
                    {area.radius, metrics.gap + 1, deviceSize.width + 1, deviceSize.height + 1},
                    {monitor.x(), monitor.y(), monitor.width(), monitor.height()});
  if (!corner) return hide();

  if (area.pixels != m_area.pixels || area.radius != m_area.radius || picked != m_picked) {
    update();
  }
  m_area = area;
  m_picked = picked;
  if (this->size() != size) setFixedSize(size);
  const QPoint position = ToLogical(*screen, *corner);
  if (position != pos()) move(position);
  m_footprint.standAt(Widened(ToDevice(*screen, QRect(position, size))),
                      LoupeFootprint::Clock::now());
  if (!isVisible()) show();
}

void Loupe::hideEvent(QHideEvent* event) {
  m_footprint.leave(LoupeFootprint::Clock::now());
  QWidget::hideEvent(event);
}

void Loupe::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const qreal ratio = devicePixelRatioF();
  const Metrics metrics(ratio, m_area.side(), fontMetrics().height());
  painter.fillRect(rect(), kFrameColor);
  painter.save();
  // Device pixels from here: one cell for each pixel of the screen, whatever the scale.
  painter.scale(1 / ratio, 1 / ratio);
  for (int row = 0; row < m_area.side(); ++row) {
    for (int column = 0; column < m_area.side(); ++column) {
      PaintCell(painter, metrics.cellRect(column, row), m_area.at(column, row));
    }
  }
  PaintOutlined(painter, metrics.cellRect(m_area.radius, m_area.radius), m_area.centerColor(),
                metrics.frame);
  painter.restore();
  painter.setPen(kTextColor);
  const QRect text = metrics.textRect();
  painter.drawText(
      QRectF(text.x() / ratio, text.y() / ratio, text.width() / ratio, text.height() / ratio),
      Qt::AlignCenter, QString::fromStdString(WebText(m_picked)));
}

}  // namespace tintora

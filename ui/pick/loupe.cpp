#include "ui/pick/loupe.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QScreen>
#include <algorithm>
#include <cmath>
#include <limits>
#include <string_view>

#include "platform/base/screen_area.h"
#include "ui/controls/qt_color.h"
#include "ui/pick/frame_pacing.h"

namespace tintora {
namespace {

// The frame: a dark line outside a light one, so that one of them stands out from whatever the
// screen shows around the loupe, black, white or grey. The text strip is dark.
const QColor kFrameColor(0x2B, 0x2B, 0x2B);
const QColor kFrameLightColor(0xE8, 0xE8, 0xE8);
const QColor kTextColor(Qt::white);
// Two greys in a checkerboard: no colour a screen shows, and plainly not one.
const QColor kNeutralDark(0x80, 0x80, 0x80);
const QColor kNeutralLight(0xB0, 0xB0, 0xB0);

// The ratio of device to logical pixels that the loupe draws at: the screen's, within what keeps
// every size a modest int, whatever scale factor Qt was given (NaN as 1).
qreal UsableRatio(qreal ratio) {
  if (std::isnan(ratio)) return 1;
  return std::clamp(ratio, Loupe::kLeastRatio, Loupe::kGreatestRatio);
}

int DevicePixels(qreal logical, qreal ratio) {
  return std::max(1, static_cast<int>(std::lround(logical * ratio)));
}

// The loupe's parts in device pixels: a frame of two lines, the cells of the area, the text strip
// beneath with a line for each readout line, as wide as the cells or as its widest line (logical
// pixels).
struct Metrics {
  Metrics(qreal ratio, int side, int textHeight, int lines = 1, int textWidth = 0)
      : side(side),
        cell(DevicePixels(Loupe::kCellSize, ratio)),
        line(DevicePixels(1, ratio)),
        frame(2 * line),
        gap(DevicePixels(Loupe::kGap, ratio)),
        inner(std::max(side * cell, DevicePixels(textWidth, ratio))),
        text(DevicePixels(std::max(lines, 1) * textHeight + 4, ratio)),
        logicalSize(static_cast<int>(std::ceil(width() / ratio)),
                    static_cast<int>(std::ceil(height() / ratio))) {}

  int width() const { return 2 * frame + inner; }
  int height() const { return 2 * frame + side * cell + text; }
  QRect textRect() const { return {frame, frame + side * cell, inner, text}; }
  // Where the cells start: centred over a text strip wider than they are.
  int cellsLeft() const { return frame + (inner - side * cell) / 2; }

  int side;
  int cell;
  int line;  // one logical pixel: each line of the frame, each ring around the centre
  int frame;
  int gap;
  int inner;
  int text;
  QSize logicalSize;
};

// A screen's rectangle in device pixels: Qt keeps a screen's top-left corner the same in both
// spaces and scales its size.
QRect DeviceGeometry(const QScreen& screen) {
  const QRect logical = screen.geometry();
  return {logical.topLeft(),
          (QSizeF(logical.size()) * UsableRatio(screen.devicePixelRatio())).toSize()};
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
  return origin + (QPointF(device.x - origin.x(), device.y - origin.y()) /
                   UsableRatio(screen.devicePixelRatio()))
                      .toPoint();
}

ScreenRect ToDevice(const QScreen& screen, const QRect& logical) {
  const QPoint origin = screen.geometry().topLeft();
  const qreal ratio = UsableRatio(screen.devicePixelRatio());
  const QPoint corner = origin + (QPointF(logical.topLeft() - origin) * ratio).toPoint();
  const QSize size = (QSizeF(logical.size()) * ratio).toSize();
  return {corner.x(), corner.y(), size.width(), size.height()};
}

// One device pixel more on every side: what rounding between the two spaces may add.
Rect Widened(const ScreenRect& rect) {
  return {rect.x - 1, rect.y - 1, rect.width + 2, rect.height + 2};
}

void Fill(QImage& image, const QRect& rect, QRgb color) {
  const QRect clipped = rect & image.rect();
  for (int y = clipped.top(); y <= clipped.bottom(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    std::fill(line + clipped.left(), line + clipped.right() + 1, color);
  }
}

void FillCell(QImage& image, const QRect& cell, std::uint32_t pixel) {
  if (pixel != ScreenDC::kReadFailed) {
    Fill(image, cell, ToQColor(pixel & kMaxColor).rgb());
    return;
  }
  Fill(image, cell, kNeutralLight.rgb());
  const int half = std::max(1, cell.width() / 2);
  Fill(image, QRect(cell.left(), cell.top(), half, half), kNeutralDark.rgb());
  Fill(image,
       QRect(cell.left() + half, cell.top() + half, cell.width() - half, cell.height() - half),
       kNeutralDark.rgb());
}

// The area's cells, cell device pixels each, into an image; the centre cell within two rings,
// white inside black, each ring pixels wide, over the edges of the cells around it: one of them
// stands out on any colour, and the centre keeps all its pixels. Written straight into the image
// rather than painted: a frame's repaint then costs one copy.
QImage MagnifiedArea(const ScreenArea& area, int cell, int ring, qreal ratio) {
  QImage image(area.side() * cell, area.side() * cell, QImage::Format_RGB32);
  image.setDevicePixelRatio(ratio);
  const auto cellRect = [cell](int column, int row) {
    return QRect(column * cell, row * cell, cell, cell);
  };
  for (int row = 0; row < area.side(); ++row) {
    for (int column = 0; column < area.side(); ++column) {
      FillCell(image, cellRect(column, row), area.at(column, row));
    }
  }
  const QRect center = cellRect(area.radius, area.radius);
  const QRect white = center.adjusted(-ring, -ring, ring, ring);
  Fill(image, white.adjusted(-ring, -ring, ring, ring), qRgb(0, 0, 0));
  Fill(image, white, qRgb(255, 255, 255));
  FillCell(image, center, area.centerColor());
  return image;
}

// The characters of a colour's text.
constexpr std::string_view kHexCharacters = "#0123456789ABCDEF";

}  // namespace

// kHexCharacters drawn once, white on the frame's colour, each at the start of a cell as wide as
// the widest: a colour's text is then copied together from it, with no text layout on each repaint.
Loupe::Glyphs Loupe::Glyphs::of(const QFont& font, qreal ratio) {
  const QFontMetricsF metrics(font);
  Glyphs glyphs;
  qreal widest = 0;
  for (std::size_t i = 0; i < kHexCharacters.size(); ++i) {
    const qreal advance = metrics.horizontalAdvance(QChar::fromLatin1(kHexCharacters[i]));
    glyphs.advances[i] = static_cast<int>(std::lround(advance * ratio));
    widest = std::max(widest, advance);
  }
  glyphs.cell = static_cast<int>(std::ceil(widest * ratio)) + 1;
  const int height = static_cast<int>(std::ceil(metrics.height() * ratio));
  glyphs.image =
      QImage(glyphs.cell * static_cast<int>(kHexCharacters.size()), height, QImage::Format_RGB32);
  glyphs.image.setDevicePixelRatio(ratio);
  glyphs.image.fill(kFrameColor);
  QPainter painter(&glyphs.image);
  painter.setFont(font);
  painter.setPen(kTextColor);
  for (std::size_t i = 0; i < kHexCharacters.size(); ++i) {
    painter.drawText(QPointF(static_cast<qreal>(i) * glyphs.cell / ratio, metrics.ascent()),
                     QString(QChar::fromLatin1(kHexCharacters[i])));
  }
  return glyphs;
}

int Loupe::Glyphs::width(std::string_view text) const {
  int width = 0;
  for (const char c : text) {
    const auto index = kHexCharacters.find(c);
    if (index != std::string_view::npos) width += advances[index];
  }
  return width;
}

void Loupe::Glyphs::draw(QPainter& painter, QPointF center, std::string_view text) const {
  const qreal ratio = image.devicePixelRatio();
  qreal x = center.x() - width(text) / ratio / 2;
  const qreal top = center.y() - image.height() / ratio / 2;
  for (const char c : text) {
    const auto index = kHexCharacters.find(c);
    if (index == std::string_view::npos) continue;
    painter.drawImage(QPointF(x, top), image,
                      QRectF(static_cast<qreal>(index) * cell, 0, advances[index], image.height()));
    x += advances[index] / ratio;
  }
}

Loupe::Loupe(QWidget* parent, std::chrono::milliseconds frame)
    : Loupe(parent, *new FrameClock(frame)) {
  m_ownClock.reset(m_clock);
}

Loupe::Loupe(QWidget* parent, FrameClock& clock)
    : Loupe(parent, clock,
            Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowTransparentForInput |
                Qt::WindowDoesNotAcceptFocus | Qt::BypassWindowManagerHint) {}

Loupe* Loupe::inside(QWidget& window, FrameClock& clock) {
  auto* loupe = new Loupe(&window, clock, Qt::Widget);
  // Not with its window: only once it has an area to show.
  loupe->hide();
  return loupe;
}

Loupe::Loupe(QWidget* parent, FrameClock& clock, Qt::WindowFlags flags)
    : QWidget(parent, flags), m_clock(&clock) {
  setAttribute(Qt::WA_ShowWithoutActivating);
  setAttribute(Qt::WA_TransparentForMouseEvents);
  // Every pixel is painted: nothing needs clearing first.
  setAttribute(Qt::WA_OpaquePaintEvent);
  setFocusPolicy(Qt::NoFocus);
  setWindowTitle(tr("Loupe"));
  m_area = UnreadArea({}, kRadius);
  // Moving and repainting a window costs a pick more than its read: at most once a frame.
  connect(m_clock, &FrameClock::frame, this, &Loupe::showPending);
  const qreal ratio = UsableRatio(devicePixelRatioF());
  const Metrics metrics(ratio, m_area.side(), fontMetrics().height());
  m_magnified = MagnifiedArea(m_area, metrics.cell, metrics.line, ratio);
  setFixedSize(metrics.logicalSize);
}

QSize Loupe::logicalSizeAt(qreal ratio, int textHeight) {
  return Metrics(UsableRatio(ratio), 2 * kRadius + 1, textHeight).logicalSize;
}

std::optional<ScreenRect> Loupe::standing() const {
  const auto rect = m_footprint.standing();
  if (!rect) return std::nullopt;
  // The footprint keeps a pixel of room on each side.
  return ScreenRect{rect->x + 1, rect->y + 1, rect->width - 2, rect->height - 2};
}

bool Loupe::covers(ScreenPoint point) const {
  const auto rect = m_footprint.standing();
  return rect && ScreenRect{rect->x, rect->y, rect->width, rect->height}.contains(point);
}

bool Loupe::markOwnPixels(ScreenArea& area) {
  bool centerShown = true;
  for (const Rect& rect : m_footprint.unsettled(m_clock->now())) {
    const ScreenRect own{rect.x, rect.y, rect.width, rect.height};
    if (own.contains(area.center)) centerShown = false;
    MarkUnread(area, own);
  }
  return centerShown;
}

void Loupe::showArea(const ScreenArea& area, ColorWord picked, std::vector<LoupeLine> lines) {
  m_nextArea = area;
  m_nextPicked = picked;
  m_nextLines = std::move(lines);
  const auto standing = m_footprint.standing();
  const bool inTheWay =
      standing &&
      Intersects({standing->x, standing->y, standing->width, standing->height}, area.rect());
  if (isVisible() && !inTheWay && !m_clock->due()) {
    m_pending = true;
    m_clock->requestFrame();
    return;
  }
  if (isVisible() && !inTheWay) m_clock->begin();
  m_pending = false;
  m_shownIn = m_clock->number();
  showNext();
}

void Loupe::showPending() {
  if (!m_pending) return;
  // The end of the frame it followed in already: the next one shows the latest area.
  if (m_shownIn == m_clock->number() && m_clock->interval().count() > 0) {
    m_clock->requestFrame();
    return;
  }
  m_pending = false;
  m_shownIn = m_clock->number();
  showNext();
}

void Loupe::showNext() {
  m_shownAt = m_clock->now();
  const ScreenArea& area = m_nextArea;
  const ColorWord picked = m_nextPicked;
  // Inside a window, on that window's screen.
  QScreen* screen = isWindow() ? ScreenNearest(area.center) : parentWidget()->screen();
  if (screen == nullptr) return hide();
  const qreal ratio = UsableRatio(screen->devicePixelRatio());
  const Metrics metrics(ratio, area.side(), fontMetrics().height(),
                        static_cast<int>(m_nextLines.size()),
                        m_nextLines.empty() ? 0 : readoutWidth(ratio));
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
  // Where it stands will do while it is near its place and clear of the area: one move fewer.
  QPoint position = ToLogical(*screen, *corner);
  // Inside a window that covers the screen, from the window's corner.
  if (!isWindow()) position -= screen->geometry().topLeft();
  const auto standing = this->standing();
  if (isVisible() && standing &&
      LoupeMayStay({standing->x, standing->y, standing->width, standing->height},
                   {corner->x, corner->y}, {area.rect().x, area.rect().y, area.side(), area.side()},
                   metrics.cell, 2)) {
    position = pos();
  }

  const bool newPixels = area.pixels != m_area.pixels || area.radius != m_area.radius ||
                         metrics.cell * area.side() != m_magnified.width();
  if (newPixels) {
    m_magnified =
        MagnifiedArea(area, metrics.cell, metrics.line, UsableRatio(screen->devicePixelRatio()));
  }
  if (newPixels || picked != m_picked || m_nextLines != m_lines) update();
  m_area = area;
  m_picked = picked;
  m_lines = m_nextLines;
  if (this->size() != size) setFixedSize(size);
  if (position != pos()) move(position);
  m_footprint.standAt(Widened(ToDevice(*screen, QRect(position, size))), m_shownAt);
  if (!isVisible()) show();
}

void Loupe::hideEvent(QHideEvent* event) {
  m_pending = false;
  m_footprint.leave(m_clock->now());
  QWidget::hideEvent(event);
}

Loupe::~Loupe() = default;

void Loupe::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const qreal ratio = UsableRatio(devicePixelRatioF());
  const Metrics metrics(ratio, m_area.side(), fontMetrics().height(),
                        static_cast<int>(m_lines.size()),
                        m_lines.empty() ? 0 : readoutWidth(ratio));
  painter.fillRect(rect(), kFrameColor);
  const qreal line = metrics.line / ratio;
  const QRectF outer(0, 0, metrics.width() / ratio, metrics.height() / ratio);
  const QRectF inside = outer.adjusted(line, line, -line, -line);
  painter.fillRect(inside, kFrameLightColor);
  painter.fillRect(inside.adjusted(line, line, -line, -line), kFrameColor);
  // One image pixel on each device pixel: a cell for each pixel of the screen, whatever the scale.
  painter.drawImage(QPointF(metrics.cellsLeft() / ratio, metrics.frame / ratio), m_magnified);
  if (m_lines.empty()) {
    glyphsAt(ratio).draw(painter, QRectF(metrics.textRect()).center() / ratio, WebText(m_picked));
    return;
  }
  drawLines(painter, metrics.textRect(), ratio);
}

// Each line centred in its row: the colour's text, a space, its label; a note alone.
void Loupe::drawLines(QPainter& painter, const QRect& textRect, qreal ratio) {
  const qreal rowHeight = fontMetrics().height();
  const qreal top = textRect.top() / ratio + 2;
  const qreal center = QRectF(textRect).center().x() / ratio;
  const qreal space = fontMetrics().horizontalAdvance(QLatin1Char(' '));
  const Glyphs& glyphs = glyphsAt(ratio);
  for (std::size_t i = 0; i < m_lines.size(); ++i) {
    const LoupeLine& line = m_lines[i];
    const QImage& label = labelImage(line.label, ratio);
    const qreal labelWidth = label.width() / ratio;
    const qreal middle = top + (static_cast<qreal>(i) + 0.5) * rowHeight;
    if (!line.color) {
      painter.drawImage(QPointF(center - labelWidth / 2, middle - label.height() / ratio / 2),
                        label);
      continue;
    }
    const std::string text = WebText(*line.color);
    const qreal textWidth = glyphs.width(text) / ratio;
    const qreal left = center - (textWidth + space + labelWidth) / 2;
    glyphs.draw(painter, QPointF(left + textWidth / 2, middle), text);
    painter.drawImage(QPointF(left + textWidth + space, middle - label.height() / ratio / 2),
                      label);
  }
}

const QImage& Loupe::labelImage(LoupeLine::Label label, qreal ratio) {
  QImage& image = m_labels[static_cast<std::size_t>(label)];
  if (!image.isNull() && image.devicePixelRatio() == ratio) return image;
  QString text;
  switch (label) {
    case LoupeLine::Label::kScreen:
      //: Beside the colour a pixel has on the screen, beneath the loupe's cells.
      text = tr("screen");
      break;
    case LoupeLine::Label::kSrgb:
      //: Beside the same pixel's colour converted to sRGB.
      text = tr("sRGB");
      break;
    case LoupeLine::Label::kOutsideSrgb:
      //: Beside an sRGB colour that had to be clipped: the pixel's colour lies outside sRGB.
      text = tr("outside sRGB");
      break;
    case LoupeLine::Label::kNoProfile:
      text = tr("no colour profile");
      break;
    case LoupeLine::Label::kUnusableProfile:
      //: The monitor publishes a colour profile that cannot convert to sRGB.
      text = tr("profile not usable");
      break;
    case LoupeLine::Label::kApproximate:
      //: Beneath a colour picked from a still image of the screen that the desktop scaled: the
      //: value is near the screen's, not exact.
      text = tr("approximate");
      break;
  }
  const QFontMetricsF metrics(font());
  image = QImage(std::max(1, static_cast<int>(std::ceil(metrics.horizontalAdvance(text) * ratio))),
                 static_cast<int>(std::ceil(metrics.height() * ratio)), QImage::Format_RGB32);
  image.setDevicePixelRatio(ratio);
  image.fill(kFrameColor);
  QPainter painter(&image);
  painter.setFont(font());
  painter.setPen(kTextColor);
  painter.drawText(QPointF(0, metrics.ascent()), text);
  return image;
}

const Loupe::Glyphs& Loupe::glyphsAt(qreal ratio) {
  if (m_glyphs.image.isNull() || m_glyphs.image.devicePixelRatio() != ratio) {
    m_glyphs = Glyphs::of(font(), ratio);
  }
  return m_glyphs;
}

int Loupe::readoutWidth(qreal ratio) {
  const Glyphs& glyphs = glyphsAt(ratio);
  // The widest colour text and the widest label: the loupe keeps its size from pick to pick.
  const int widestDigit = *std::max_element(glyphs.advances.begin() + 1, glyphs.advances.end());
  const qreal text = (glyphs.advances[0] + 6 * widestDigit) / ratio;
  qreal label = 0;
  for (int i = 0; i < static_cast<int>(m_labels.size()); ++i) {
    label = std::max(label, labelImage(static_cast<LoupeLine::Label>(i), ratio).width() / ratio);
  }
  const qreal space = fontMetrics().horizontalAdvance(QLatin1Char(' '));
  return static_cast<int>(std::ceil(text + space + label)) + 8;
}

}  // namespace tintora

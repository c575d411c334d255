#include "ui/pick/still_image_view.h"

#include <QEnterEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QWindow>

namespace tintora {

StillImageView::StillImageView(QScreen& screen, QImage image, Rect part, StillImageView* above)
    : QWidget(above, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      m_image(std::move(image)),
      m_part(part) {
  setAttribute(Qt::WA_DeleteOnClose, false);
  setAttribute(Qt::WA_OpaquePaintEvent);
  setCursor(Qt::CrossCursor);
  setFocusPolicy(Qt::StrongFocus);
  if (above == nullptr) setWindowModality(Qt::ApplicationModal);
  setScreen(&screen);
  // A fullscreen window lands on the output of its geometry (sway): give it one there first.
  setGeometry(screen.geometry());
  m_image.setDevicePixelRatio(screen.devicePixelRatio());
}

std::optional<Point> StillImageView::pixelAt(QPointF position) const {
  return StillImagePixelAt(m_part, {width(), height()}, {position.x(), position.y()});
}

void StillImageView::setAim(std::optional<Point> pixel) {
  if (pixel == m_aim) return;
  m_aim = pixel;
  update();
}

void StillImageView::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // The window's own events carry the pointer's fraction, which a widget's round away.
  if (QWindow* window = windowHandle()) window->installEventFilter(this);
}

bool StillImageView::eventFilter(QObject* watched, QEvent* event) {
  if (watched != windowHandle()) return QWidget::eventFilter(watched, event);
  switch (event->type()) {
    case QEvent::Enter: {
      // A pointer that comes over from another output's window says where with its entry alone.
      const auto& enter = static_cast<const QEnterEvent&>(*event);
      if (const std::optional<Point> pixel = pixelAt(enter.position())) emit pointerOver(*pixel);
      return false;
    }
    case QEvent::MouseMove:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease: {
      const auto& mouse = static_cast<const QMouseEvent&>(*event);
      const std::optional<Point> pixel = pixelAt(mouse.position());
      if (event->type() == QEvent::MouseButtonRelease) {
        emit released(mouse.button());
      } else if (pixel && event->type() == QEvent::MouseButtonPress) {
        emit pressed(mouse.button(), *pixel);
      } else if (pixel) {
        emit pointerOver(*pixel);
      }
      return true;
    }
    default:
      return QWidget::eventFilter(watched, event);
  }
}

void StillImageView::keyPressEvent(QKeyEvent* event) {
  emit keyPressed(event->key(), event->modifiers());
}

void StillImageView::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  // The part's device pixels one for one: the image carries the screen's ratio, and its part is
  // drawn at the window's origin, unscaled.
  const qreal ratio = m_image.devicePixelRatio();
  const QRectF target(0, 0, m_part.width / ratio, m_part.height / ratio);
  const QRectF source(m_part.x, m_part.y, m_part.width, m_part.height);
  painter.drawImage(target, m_image, source);
  if (!m_aim) return;
  const auto center = StillImagePixelCenter(m_part, {width(), height()}, *m_aim);
  if (!center) return;
  // Black and white, so that the aim shows on any colour; it never covers the aimed pixel.
  const qreal gap = 2.0;
  const QPointF c(center->x, center->y);
  for (const auto& [color, offset] : {std::pair{Qt::black, 0.0}, std::pair{Qt::white, 1.0}}) {
    painter.setPen(QPen(color, 1.0 / ratio));
    painter.drawLine(QPointF(0, c.y() + offset / ratio),
                     QPointF(c.x() - gap, c.y() + offset / ratio));
    painter.drawLine(QPointF(c.x() + gap, c.y() + offset / ratio),
                     QPointF(width(), c.y() + offset / ratio));
    painter.drawLine(QPointF(c.x() + offset / ratio, 0),
                     QPointF(c.x() + offset / ratio, c.y() - gap));
    painter.drawLine(QPointF(c.x() + offset / ratio, c.y() + gap),
                     QPointF(c.x() + offset / ratio, height()));
  }
}

}  // namespace tintora

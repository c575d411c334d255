/*
 * Draws the line edit panel into a pixmap the first time a look is asked for, then copies that
 * pixmap wherever an equal look comes up again. Other primitives, and painters that scale or
 * rotate, go straight to the proxied style. The pixmaps live in the style object, so fields that
 * use the shared one reuse one another's frames.
 */
#include "ui/controls/field_frame_cache_style.h"

#include <QCoreApplication>
#include <QPainter>
#include <QPointer>
#include <QStyleOption>
#include <algorithm>

namespace tintora {

FieldFrameCacheStyle* FieldFrameCacheStyle::shared() {
  // Made again for an application that follows one that has gone, as tests have them.
  static QPointer<FieldFrameCacheStyle> style;
  // The application, as parent, deletes the style; the QPointer then reads null.
  if (style.isNull()) {
    style = new FieldFrameCacheStyle;
    style->setParent(QCoreApplication::instance());
  }
  return style;
}

void FieldFrameCacheStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option,
                                         QPainter* painter, const QWidget* widget) const {
  const auto* frame = qstyleoption_cast<const QStyleOptionFrame*>(option);
  // Only where a copy lands exactly where the drawing would: no rotation or scaling.
  if (element != PE_PanelLineEdit || frame == nullptr || frame->rect.isEmpty() ||
      painter->transform().type() > QTransform::TxTranslate) {
    QProxyStyle::drawPrimitive(element, option, painter, widget);
    return;
  }
  const qreal ratio = painter->device() != nullptr ? painter->device()->devicePixelRatioF() : 1;
  const Look look{frame->rect.size(),
                  static_cast<unsigned>(frame->state),
                  frame->palette.cacheKey(),
                  ratio,
                  static_cast<int>(frame->direction),
                  frame->lineWidth,
                  frame->midLineWidth,
                  static_cast<int>(frame->features)};
  auto drawn =
      std::find_if(m_drawn.begin(), m_drawn.end(), [&](const Drawn& d) { return d.look == look; });
  if (drawn == m_drawn.end()) {
    // In device pixels: 100 by 24 at ratio 1.5 gives 150 by 36.
    QPixmap panel((QSizeF(look.size) * ratio).toSize());
    panel.setDevicePixelRatio(ratio);
    panel.fill(Qt::transparent);
    // Look leaves the position out, so the panel is drawn at the origin and fits a field anywhere.
    QStyleOptionFrame atOrigin = *frame;
    atOrigin.rect.moveTopLeft(QPoint(0, 0));
    QPainter onPanel(&panel);
    QProxyStyle::drawPrimitive(element, &atOrigin, &onPanel, widget);
    // Painting ends before the pixmap is copied into the list.
    onPanel.end();
    if (m_drawn.size() >= kLooks) m_drawn.erase(m_drawn.begin());
    m_drawn.push_back({look, panel});
    // Taken afresh, as erase and push_back invalidate iterators.
    drawn = std::prev(m_drawn.end());
  }
  painter->drawPixmap(frame->rect.topLeft(), drawn->panel);
}

}  // namespace tintora

#pragma once

// Colours carried by drag and drop, between the program's own controls and to and from others.

#include <QObject>
#include <QPoint>
#include <functional>
#include <memory>
#include <optional>

#include "model/color_model.h"

class QMimeData;
class QWidget;

namespace tintora {

// Qt's colour data (application/x-color, which Qt and KDE programs take) and the web text.
std::unique_ptr<QMimeData> ColorMimeData(ColorWord color);

// The colour that dropped data carries: Qt's colour data in its 8-byte form (a colour with alpha
// 0 has none), else a text that one of the fields takes. Nothing for anything else.
std::optional<ColorWord> DroppedColor(const QMimeData& data);

// Drags a colour out of a widget once a left press on it has moved past the platform's drag
// distance. It sees the widget's mouse events before the widget does, which a disabled widget
// needs, and passes them on: whatever the widget does with a press or a move stays as it was,
// except the move that starts a drag.
class ColorDragStarter : public QObject {
  Q_OBJECT

 public:
  // The colour under a point of the watched widget, nothing where there is none to take.
  using ColorAt = std::function<std::optional<ColorWord>(QPoint at)>;
  // Whether a drag may start with the pointer at that point of the watched widget.
  using StartsAt = std::function<bool(QPoint at)>;

  // Watches `watched`; `source` is what the drag comes from (the watched widget if none).
  ColorDragStarter(QWidget* watched, ColorAt colorAt, StartsAt startsAt = {},
                   QWidget* source = nullptr);

 signals:
  // Right before the drag runs, which it does until the drop or the cancel.
  void dragStarting(ColorWord color);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void drag(ColorWord color);

  struct Press {
    QPoint at;
    ColorWord color;
  };

  QWidget* m_source;
  ColorAt m_colorAt;
  StartsAt m_startsAt;
  std::optional<Press> m_press;
};

}  // namespace tintora

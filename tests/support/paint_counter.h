#pragma once

#include <QObject>

class QEvent;

namespace tintora {

// Counts the paint events of the widgets it is installed on.
class PaintCounter : public QObject {
 public:
  int paints = 0;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace tintora

#pragma once

#include <QFrame>

namespace tintora {

// A plain strip with a one-pixel raised bevel that reports double-clicks.
class Panel : public QFrame {
  Q_OBJECT

 public:
  explicit Panel(QWidget* parent = nullptr);

 signals:
  void doubleClicked();

 protected:
  void mouseDoubleClickEvent(QMouseEvent* event) override;
};

}  // namespace tintora

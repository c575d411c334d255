#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <functional>
#include <utility>

namespace tintora::test {

// Lets an exception escape an event handler, as the application's notify() then meets it: the
// object's handler of one QEvent::User runs what the test gives it.
class Thrower : public QObject {
 public:
  void raise(std::function<void()> raise) {
    m_raise = std::move(raise);
    QEvent event(QEvent::User);
    QCoreApplication::sendEvent(this, &event);
  }

 protected:
  bool event(QEvent* event) override {
    if (event->type() == QEvent::User) m_raise();
    return QObject::event(event);
  }

 private:
  std::function<void()> m_raise;
};

}  // namespace tintora::test

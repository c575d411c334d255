#include "ui/controls/panel.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QMetaObject>
#include <QMouseEvent>

#include "ui/controls/accessible_factory.h"

namespace tintora {

namespace {

// The panel as assistive technology sees it: a widget like any other, with the double-click as
// one more action.
class PanelAccessible final : public QAccessibleWidget {
 public:
  // The role Qt gives a plain frame.
  explicit PanelAccessible(Panel* panel) : QAccessibleWidget(panel, QAccessible::Border) {}

  QStringList actionNames() const override {
    QStringList names = QAccessibleWidget::actionNames();
    if (offersDoubleClick()) names << panel()->doubleClickAction();
    return names;
  }

  QString localizedActionName(const QString& name) const override {
    return isDoubleClick(name) ? name : QAccessibleWidget::localizedActionName(name);
  }

  void doAction(const QString& name) override {
    if (isDoubleClick(name)) {
      panel()->doubleClickLater();
      return;
    }
    QAccessibleWidget::doAction(name);
  }

 private:
  Panel* panel() const { return static_cast<Panel*>(widget()); }
  bool offersDoubleClick() const {
    return panel()->reachable() && !panel()->doubleClickAction().isEmpty();
  }
  bool isDoubleClick(const QString& name) const {
    return !name.isEmpty() && name == panel()->doubleClickAction();
  }
};

QAccessibleInterface* PanelAccessibleFactory(const QString& className, QObject* object) {
  auto* panel = qobject_cast<Panel*>(object);
  if (panel == nullptr || className != QLatin1String(Panel::staticMetaObject.className())) {
    return nullptr;
  }
  return new PanelAccessible(panel);
}

}  // namespace

Panel::Panel(QWidget* parent) : QFrame(parent) {
  // Once for the program, before anyone can ask for a panel's interface.
  InstallAccessibleFactoryOnce<PanelAccessibleFactory>();
  setFrameStyle(QFrame::Panel | QFrame::Raised);
  setLineWidth(1);
}

void Panel::doubleClickLater() {
  // Asked again when the call comes: a modal window that opened meanwhile runs the event loop
  // that delivers it.
  QMetaObject::invokeMethod(
      this,
      [this] {
        if (reachable()) emit doubleClicked();
      },
      Qt::QueuedConnection);
}

bool Panel::reachable() const {
  const QWidget* modal = QApplication::activeModalWidget();
  const QWidget* grabber = QWidget::mouseGrabber();
  return isEnabled() && (modal == nullptr || modal == window()) &&
         QApplication::activePopupWidget() == nullptr && (grabber == nullptr || grabber == this);
}

void Panel::mouseDoubleClickEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) emit doubleClicked();
  QFrame::mouseDoubleClickEvent(event);
}

}  // namespace tintora

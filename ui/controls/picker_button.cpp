#include "ui/controls/picker_button.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <utility>

namespace tintora {

PickerButton::PickerButton(QWidget* parent) : QPushButton(parent) {
  // Focus follows a left press only, and only through mousePressEvent below.
  setFocusPolicy(Qt::TabFocus);
  connect(this, &QAbstractButton::pressed, this, [this] { m_pressedOtherwise = !m_inMousePress; });
  connect(this, &QAbstractButton::clicked, this, [this] {
    if (!std::exchange(m_pressedOtherwise, false)) return;
    emit keyPick();
  });
}

void PickerButton::mousePressEvent(QMouseEvent* event) {
  const Qt::MouseButton button = event->button();
  if (!IsPickButton(button)) {
    QPushButton::mousePressEvent(event);
    return;
  }
  if (button == Qt::LeftButton) {
    setFocus(Qt::MouseFocusReason);
    // A field that refuses to be left takes the focus back, and the press is dropped. In a window
    // that is not active nothing has the focus: the button is then only marked to get it.
    if (window()->focusWidget() != this) return;
  }
  m_inMousePress = true;
  QPushButton::mousePressEvent(event);
  m_inMousePress = false;
  emit mouseDown(button);
}

void PickerButton::mouseDoubleClickEvent(QMouseEvent* event) {
  // The second press of a double-click is a press like any other.
  mousePressEvent(event);
}

void PickerButton::keyPressEvent(QKeyEvent* event) {
  const int key = event->key();
  const bool picks = key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter;
  if (!picks || event->isAutoRepeat() || (event->modifiers() & ~Qt::KeypadModifier) != 0) {
    QPushButton::keyPressEvent(event);
    return;
  }
  event->accept();
  emit keyPick();
}

}  // namespace tintora

#include "ui/controls/color_list_accessible.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QKeySequence>

#include "ui/controls/qt_text.h"

namespace tintora {

ColorListAccessible::ColorListAccessible(QComboBox* list)
    : QAccessibleWidget(list, QAccessible::ComboBox) {}

// The cast holds because the constructor accepts nothing but a QComboBox.
QComboBox* ColorListAccessible::list() const { return static_cast<QComboBox*>(object()); }

QString ColorListAccessible::text(QAccessible::Text which) const {
  QString text;
  switch (which) {
    case QAccessible::Name:
      text = list()->accessibleName();
      // A list that was given no name is called by its current entry.
      if (text.isEmpty()) text = list()->currentText();
      break;
    case QAccessible::Value:
      text = list()->currentText();
      break;
    case QAccessible::Accelerator:
      // The key that opens the list.
      text = QKeySequence(Qt::Key_Down).toString(QKeySequence::NativeText);
      break;
    default:
      break;
  }
  // Kinds not handled above, and a value that is empty because nothing is selected, fall back to
  // Qt's answer.
  return text.isEmpty() ? QAccessibleWidget::text(which) : text;
}

QAccessible::State ColorListAccessible::state() const {
  QAccessible::State state = QAccessibleWidget::state();
  state.expandable = true;
  // Validity comes first: once the widget is destroyed, object() is null and there is no view to
  // ask.
  state.expanded = isValid() && list()->view()->isVisible();
  return state;
}

int ColorListAccessible::childCount() const { return 1; }

QAccessibleInterface* ColorListAccessible::child(int index) const {
  return index == 0 ? QAccessible::queryAccessibleInterface(list()->view()) : nullptr;
}

int ColorListAccessible::indexOfChild(const QAccessibleInterface* child) const {
  return child != nullptr && child->object() == list()->view() ? 0 : -1;
}

QAccessibleInterface* ColorListAccessible::childAt(int, int) const {
  // The entries are not on the screen where the closed list is: nothing lies under a point.
  return nullptr;
}

QAccessibleInterface* ColorListAccessible::focusChild() const {
  // The open list's rows tell their own focus; the closed list is the focus itself.
  return nullptr;
}

QStringList ColorListAccessible::actionNames() const { return {showMenuAction(), pressAction()}; }

QString ColorListAccessible::localizedActionDescription(const QString& action) const {
  if (action != showMenuAction() && action != pressAction()) return {};
  // Qt's own words, so that Qt's catalogues translate them.
  return QtText("QComboBox", "Open the combo box selection popup");
}

void ColorListAccessible::doAction(const QString& action) {
  if (action != showMenuAction() && action != pressAction()) return;
  // Both actions toggle the popup, so pressing an open list closes it.
  if (list()->view()->isVisible()) {
    list()->hidePopup();
  } else {
    list()->showPopup();
  }
}

QStringList ColorListAccessible::keyBindingsForAction(const QString&) const { return {}; }

}  // namespace tintora

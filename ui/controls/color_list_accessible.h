#pragma once

#include <QAccessibleWidget>

class QComboBox;

namespace tintora {

// What assistive technology gets of the colour list: all that Qt's own combo-box interface gives
// a list that cannot be edited (its role, its state, the current entry as its value, the action
// that opens and closes the list, the list of entries as its one child) but its name. On Linux Qt
// names a combo box after its current entry; this one keeps the accessible name it was given.
class ColorListAccessible : public QAccessibleWidget {
 public:
  explicit ColorListAccessible(QComboBox* list);

  QString text(QAccessible::Text which) const override;
  QAccessible::State state() const override;
  int childCount() const override;
  QAccessibleInterface* child(int index) const override;
  int indexOfChild(const QAccessibleInterface* child) const override;
  QAccessibleInterface* childAt(int x, int y) const override;
  QAccessibleInterface* focusChild() const override;

  QStringList actionNames() const override;
  QString localizedActionDescription(const QString& action) const override;
  void doAction(const QString& action) override;
  QStringList keyBindingsForAction(const QString& action) const override;

 private:
  QComboBox* list() const;
};

}  // namespace tintora

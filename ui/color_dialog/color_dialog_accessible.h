#pragma once

#include <QAccessibleWidget>
#include <QHash>

namespace tintora {

class ColorGrid;
class HueSatField;
class LuminanceBar;

// A colour grid as screen readers read it: a list whose items are its cells, each named by its
// colour (and a custom cell by its slot's number too), the selected one marked selected, and
// while the grid has the focus, focused.
class ColorGridAccessible : public QAccessibleWidget {
 public:
  explicit ColorGridAccessible(ColorGrid* grid);
  ~ColorGridAccessible() override;

  int childCount() const override;
  QAccessibleInterface* child(int index) const override;
  int indexOfChild(const QAccessibleInterface* child) const override;
  QAccessibleInterface* childAt(int x, int y) const override;
  QAccessibleInterface* focusChild() const override;

 private:
  ColorGrid* grid() const;

  // Qt's bridges know an interface by its id for as long as it lives: each cell gets one, once.
  mutable QHash<int, QAccessible::Id> m_cells;
};

// A control of the dialog as a slider from 0 in steps of 1, whose value text the control words.
class ColorSliderAccessible : public QAccessibleWidget, public QAccessibleValueInterface {
 public:
  void* interface_cast(QAccessible::InterfaceType type) override;
  QString text(QAccessible::Text which) const override;

  QVariant minimumValue() const override;
  QVariant minimumStepSize() const override;

 protected:
  explicit ColorSliderAccessible(QWidget* widget);
  virtual QString valueText() const = 0;
};

// The hue/saturation field as a slider: its value the hue, along which the field runs left to
// right; its value text and description say hue and saturation both.
class HueSatFieldAccessible : public ColorSliderAccessible {
 public:
  explicit HueSatFieldAccessible(HueSatField* field);

  QVariant currentValue() const override;
  void setCurrentValue(const QVariant& value) override;
  QVariant maximumValue() const override;

 private:
  QString valueText() const override;
  HueSatField* field() const;
};

// The luminance bar as a slider over the luminance.
class LuminanceBarAccessible : public ColorSliderAccessible {
 public:
  explicit LuminanceBarAccessible(LuminanceBar* bar);

  QVariant currentValue() const override;
  void setCurrentValue(const QVariant& value) override;
  QVariant maximumValue() const override;

 private:
  QString valueText() const override;
  LuminanceBar* bar() const;
};

// A slider's new value for screen readers: its words as the widget's description, and the value
// to whoever listens.
void AnnounceValue(QWidget* slider, int value, const QString& words);

// Makes the grids, the field and the bar get the interfaces above; does nothing the second time.
// Before the first of them is made: Qt keeps the first interface it makes for a widget.
void InstallColorDialogAccessibles();

}  // namespace tintora

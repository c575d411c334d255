/*
 * Presents the colour dialog's grids and pickers to assistive technology: a grid as a list with
 * one item per cell, the hue and saturation field and the luminance bar as sliders. Qt asks the
 * factory for an interface by class name, and the interfaces then answer from the live widgets.
 * Cell interfaces are made when first asked for and remembered by id, so the grid's interface has
 * to delete them itself. Value changes are reported through AnnounceValue.
 */
#include "ui/color_dialog/color_dialog_accessible.h"

#include <QPointer>
#include <QWindow>

#include "model/hue_sat_lum.h"
#include "ui/color_dialog/color_grid.h"
#include "ui/color_dialog/hue_sat_field.h"
#include "ui/color_dialog/luminance_bar.h"
#include "ui/controls/accessible_factory.h"

namespace tintora {
namespace {

// One cell of a grid: no object of its own, everything asked of the grid.
class ColorCellAccessible : public QAccessibleInterface {
 public:
  ColorCellAccessible(ColorGrid* grid, int index) : m_grid(grid), m_index(index) {}

  // The pointer is null once the grid is gone, and the index can lie past the end of a grid that
  // has shrunk. Other methods here use the pointer unchecked, so this has to be asked first.
  bool isValid() const override { return m_grid != nullptr && m_index < m_grid->cellCount(); }
  QObject* object() const override { return nullptr; }
  QWindow* window() const override { return m_grid->window()->windowHandle(); }
  QAccessibleInterface* parent() const override {
    return QAccessible::queryAccessibleInterface(m_grid);
  }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  QAccessibleInterface* focusChild() const override { return nullptr; }

  QString text(QAccessible::Text which) const override {
    return which == QAccessible::Name ? m_grid->cellName(m_index) : QString();
  }
  void setText(QAccessible::Text, const QString&) override {}
  // Screen coordinates are expected, so the corner is mapped and the size kept: a cell at (10, 5)
  // in a grid whose corner is at (300, 200) on screen starts at (310, 205).
  QRect rect() const override {
    const QRect cell = m_grid->cellRect(m_index);
    return {m_grid->mapToGlobal(cell.topLeft()), cell.size()};
  }
  QAccessible::Role role() const override { return QAccessible::ListItem; }
  QAccessible::State state() const override {
    QAccessible::State state;
    state.selectable = true;
    state.focusable = true;
    state.selected = m_grid->selectedIndex() == m_index;
    // The keyboard focus belongs to the grid widget, so the selected cell stands in for it, in
    // step with focusChild.
    state.focused = state.selected && m_grid->hasFocus();
    state.invisible = !m_grid->isVisible();
    return state;
  }

  int index() const { return m_index; }
  const ColorGrid* grid() const { return m_grid; }

 private:
  QPointer<ColorGrid> m_grid;
  int m_index;
};

// Qt tries the object's own class name first and then those of its base classes; null leaves the
// object to other factories or the next name.
QAccessibleInterface* ColorDialogFactory(const QString& className, QObject* object) {
  if (className == QLatin1String(ColorGrid::staticMetaObject.className())) {
    if (auto* grid = qobject_cast<ColorGrid*>(object)) return new ColorGridAccessible(grid);
  } else if (className == QLatin1String(HueSatField::staticMetaObject.className())) {
    if (auto* field = qobject_cast<HueSatField*>(object)) return new HueSatFieldAccessible(field);
  } else if (className == QLatin1String(LuminanceBar::staticMetaObject.className())) {
    if (auto* bar = qobject_cast<LuminanceBar*>(object)) return new LuminanceBarAccessible(bar);
  }
  return nullptr;
}

}  // namespace

ColorGridAccessible::ColorGridAccessible(ColorGrid* grid)
    : QAccessibleWidget(grid, QAccessible::List) {}

ColorGridAccessible::~ColorGridAccessible() {
  // The cells have no QObject whose end would make Qt drop them, so their registrations end here.
  for (const QAccessible::Id id : std::as_const(m_cells))
    QAccessible::deleteAccessibleInterface(id);
}

ColorGrid* ColorGridAccessible::grid() const { return static_cast<ColorGrid*>(object()); }

int ColorGridAccessible::childCount() const { return grid()->cellCount(); }

QAccessibleInterface* ColorGridAccessible::child(int index) const {
  if (index < 0 || index >= childCount()) return nullptr;
  if (const auto found = m_cells.constFind(index); found != m_cells.constEnd()) {
    return QAccessible::accessibleInterface(*found);
  }
  auto* cell = new ColorCellAccessible(grid(), index);
  // Registering hands the cell to Qt's cache; the id kept here makes later calls return the same
  // interface instead of a second one for the same cell.
  m_cells.insert(index, QAccessible::registerAccessibleInterface(cell));
  return cell;
}

int ColorGridAccessible::indexOfChild(const QAccessibleInterface* child) const {
  const auto* cell = dynamic_cast<const ColorCellAccessible*>(child);
  return cell != nullptr && cell->grid() == grid() ? cell->index() : -1;
}

QAccessibleInterface* ColorGridAccessible::childAt(int x, int y) const {
  const QPoint at = grid()->mapFromGlobal(QPoint(x, y));
  for (int index = 0; index < childCount(); ++index) {
    if (grid()->cellRect(index).contains(at)) return child(index);
  }
  return nullptr;
}

QAccessibleInterface* ColorGridAccessible::focusChild() const {
  return grid()->hasFocus() ? child(grid()->selectedIndex()) : nullptr;
}

ColorSliderAccessible::ColorSliderAccessible(QWidget* widget)
    : QAccessibleWidget(widget, QAccessible::Slider) {}

void* ColorSliderAccessible::interface_cast(QAccessible::InterfaceType type) {
  // The cast has to come before the conversion to a void pointer: the value interface is a second
  // base, and its address can differ from that of the whole object.
  if (type == QAccessible::ValueInterface) return static_cast<QAccessibleValueInterface*>(this);
  return QAccessibleWidget::interface_cast(type);
}

QString ColorSliderAccessible::text(QAccessible::Text which) const {
  if (which == QAccessible::Value) return valueText();
  return QAccessibleWidget::text(which);
}

QVariant ColorSliderAccessible::minimumValue() const { return 0; }

QVariant ColorSliderAccessible::minimumStepSize() const { return 1; }

HueSatFieldAccessible::HueSatFieldAccessible(HueSatField* field) : ColorSliderAccessible(field) {}

HueSatField* HueSatFieldAccessible::field() const { return static_cast<HueSatField*>(object()); }

QString HueSatFieldAccessible::valueText() const { return field()->valueText(); }

QVariant HueSatFieldAccessible::currentValue() const { return field()->hue(); }

void HueSatFieldAccessible::setCurrentValue(const QVariant& value) {
  // The value interface carries one number, the hue, so the saturation is passed back as it
  // stands: at hue 40 and saturation 200, setting 60 picks (60, 200).
  field()->pickHueSat(value.toInt(), field()->sat());
}

QVariant HueSatFieldAccessible::maximumValue() const { return kMaxHue; }

LuminanceBarAccessible::LuminanceBarAccessible(LuminanceBar* bar) : ColorSliderAccessible(bar) {}

LuminanceBar* LuminanceBarAccessible::bar() const { return static_cast<LuminanceBar*>(object()); }

QString LuminanceBarAccessible::valueText() const { return bar()->valueText(); }

QVariant LuminanceBarAccessible::currentValue() const { return bar()->lum(); }

void LuminanceBarAccessible::setCurrentValue(const QVariant& value) { bar()->pick(value.toInt()); }

QVariant LuminanceBarAccessible::maximumValue() const { return kMaxLum; }

void AnnounceValue(QWidget* slider, int value, const QString& words) {
  // Set before the event, so that a client reacting to the new value already reads the new words,
  // and even while accessibility is inactive, so that a client connecting later finds them.
  slider->setAccessibleDescription(words);
  if (!QAccessible::isActive()) return;
  QAccessibleValueChangeEvent changed(slider, value);
  QAccessible::updateAccessibility(&changed);
}

void InstallColorDialogAccessibles() { InstallAccessibleFactoryOnce<ColorDialogFactory>(); }

}  // namespace tintora

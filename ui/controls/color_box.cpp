#include "ui/controls/color_box.h"

#include <QPixmap>

namespace tintora {

ColorBox::ColorBox(QWidget* parent) : QComboBox(parent) {
  QPixmap chip(16, 12);
  chip.fill(Qt::black);
  addItem(QIcon(chip), QStringLiteral("Black"));
}

}  // namespace tintora

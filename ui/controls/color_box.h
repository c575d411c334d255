#pragma once

#include <QComboBox>

namespace tintora {

// The drop-down list of named colours. For now it offers black only.
class ColorBox : public QComboBox {
  Q_OBJECT

 public:
  explicit ColorBox(QWidget* parent = nullptr);
};

}  // namespace tintora

#pragma once

#include <QSpinBox>

namespace tintora {

// A spin box that takes a typed or pasted number beyond its range as the nearest end of the
// range, where QSpinBox would refuse the keystroke or the paste and leave the user puzzled.
class ClampingSpinBox : public QSpinBox {
 public:
  using QSpinBox::QSpinBox;

 protected:
  QValidator::State validate(QString& input, int& pos) const override;
};

}  // namespace tintora

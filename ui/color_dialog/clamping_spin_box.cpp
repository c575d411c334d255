#include "ui/color_dialog/clamping_spin_box.h"

#include <QRegularExpression>
#include <algorithm>

namespace tintora {

QValidator::State ClampingSpinBox::validate(QString& input, int& pos) const {
  static const QRegularExpression kWholeNumber(QStringLiteral("^\\s*(-?)\\d+\\s*$"));
  const QRegularExpressionMatch number = kWholeNumber.match(input);
  if (!number.hasMatch()) return QSpinBox::validate(input, pos);
  bool fits = false;
  const qlonglong value = input.trimmed().toLongLong(&fits);
  // Too many digits for any integer: as far out as can be, on its side.
  const bool negative = !number.captured(1).isEmpty();
  const qlonglong wanted = fits ? value : (negative ? minimum() : maximum());
  const int clamped = static_cast<int>(std::clamp<qlonglong>(wanted, minimum(), maximum()));
  if (fits && clamped == value) return QSpinBox::validate(input, pos);
  input = QString::number(clamped);
  pos = static_cast<int>(input.size());
  return QValidator::Acceptable;
}

}  // namespace tintora

#include "ui/color_dialog/clamping_spin_box.h"

#include <QRegularExpression>
#include <algorithm>

namespace tintora {

QValidator::State ClampingSpinBox::validate(QString& input, int& pos) const {
  static const QRegularExpression kWholeNumber(QStringLiteral("^\\s*-?\\d+\\s*$"));
  if (!kWholeNumber.match(input).hasMatch()) return QSpinBox::validate(input, pos);
  bool fits = false;
  const qlonglong value = input.trimmed().toLongLong(&fits);
  // A number with too many digits for any integer lies beyond the range all the same.
  const qlonglong clamped = fits ? std::clamp<qlonglong>(value, minimum(), maximum())
                                 : (input.contains(QLatin1Char('-')) ? minimum() : maximum());
  if (fits && clamped == value) return QSpinBox::validate(input, pos);
  input = QString::number(clamped);
  pos = static_cast<int>(input.size());
  return QValidator::Acceptable;
}

}  // namespace tintora

#include "ui/controls/label_fit.h"

#include <QFontMetricsF>
#include <QLabel>

namespace tintora {

namespace {

bool IsDigit(QChar c) { return c >= u'0' && c <= u'9'; }

}  // namespace

bool DiffersOnlyInDigits(QStringView a, QStringView b) {
  if (a.size() != b.size()) return false;
  for (qsizetype i = 0; i < a.size(); ++i) {
    if (a[i] != b[i] && !(IsDigit(a[i]) && IsDigit(b[i]))) return false;
  }
  return true;
}

bool HasTabularDigits(const QFont& font) {
  const QFontMetricsF metrics(font);
  const qreal advance = metrics.horizontalAdvance(QLatin1Char('0'));
  if (!(advance > 0)) return false;
  for (char digit = '1'; digit <= '9'; ++digit) {
    if (metrics.horizontalAdvance(QLatin1Char(digit)) != advance) return false;
  }
  // Pairs that kern would make a run of digits narrower than its digits one by one.
  return metrics.horizontalAdvance(QStringLiteral("0123456789876543210")) == 19 * advance;
}

LabelFit::Look LabelFit::lookNow() const {
  return {m_label.font(), m_label.contentsMargins(), m_label.margin(), m_label.indent()};
}

void LabelFit::fit() {
  const QString text = m_label.text();
  Look look = lookNow();
  // Also where something else resized it since.
  const bool sameLook = m_fitted && look == m_fittedLook && m_label.width() == m_fittedWidth;
  // A text that may be rich, or wrapped, has its width from more than its characters.
  const bool plain = !text.contains(QLatin1Char('<')) && !m_label.wordWrap();
  if (sameLook && plain && m_tabular && DiffersOnlyInDigits(text, m_fittedText)) {
    m_fittedText = text;
    return;
  }
  m_label.resize(m_label.sizeHint().width(), m_label.height());
  if (!sameLook) m_tabular = HasTabularDigits(look.font);
  m_fittedText = text;
  m_fittedWidth = m_label.width();
  m_fittedLook = std::move(look);
  m_fitted = true;
}

}  // namespace tintora

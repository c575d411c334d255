/*
 * Sets a label's width from its size hint and remembers the result, so that a text differing only
 * in digits can take the stored width. Stored widths belong to one look: fit() drops them when the
 * font, margins or indent change, and bypasses them where digits vary in width or the text may be
 * rich or wrapped.
 */
#include "ui/controls/label_fit.h"

#include <QFontMetricsF>
#include <QLabel>
#include <algorithm>

namespace tintora {

namespace {

// ASCII digits only, the ones HasTabularDigits measures; other scripts' digits may have other
// widths.
bool IsDigit(QChar c) { return c >= u'0' && c <= u'9'; }

}  // namespace

bool DiffersOnlyInDigits(QStringView a, QStringView b) {
  if (a.size() != b.size()) return false;
  for (qsizetype i = 0; i < a.size(); ++i) {
    // "12%" matches "47%"; "9%" and "10%" already differ in length.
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
  // Fonts are measured only here, on the first fit or a changed look.
  if (!m_look || look != *m_look) {
    m_tabular = HasTabularDigits(look.font);
    m_look = std::move(look);
    m_fitted.clear();
  }
  // A text that may be rich, or wrapped, has its width from more than its characters.
  const bool plain = !text.contains(QLatin1Char('<')) && !m_label.wordWrap();
  if (m_tabular && plain) {
    const auto fitted = std::find_if(m_fitted.begin(), m_fitted.end(), [&](const Fitted& f) {
      return DiffersOnlyInDigits(text, f.text);
    });
    if (fitted != m_fitted.end()) {
      if (m_label.width() != fitted->width) m_label.resize(fitted->width, m_label.height());
      return;
    }
  }
  const int width = m_label.sizeHint().width();
  m_label.resize(width, m_label.height());
  if (!m_tabular || !plain) return;
  // Starts over when full; texts still in use are measured once more.
  if (m_fitted.size() >= kRemembered) m_fitted.clear();
  m_fitted.push_back({text, width});
}

}  // namespace tintora

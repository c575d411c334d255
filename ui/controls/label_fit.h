#pragma once

#include <QFont>
#include <QMargins>
#include <QString>
#include <QStringView>
#include <cstddef>
#include <optional>
#include <vector>

class QLabel;

namespace tintora {

// Whether two texts take the same width in a font whose digits all advance alike and do not kern
// with one another: the same length, differing only where both hold a digit.
bool DiffersOnlyInDigits(QStringView a, QStringView b);

// Whether the digits of font each advance alike and set side by side take just that: tabular
// figures, as most interface fonts have.
bool HasTabularDigits(const QFont& font);

// Sizes a label to its text, growing to the right, as the label's size hint has it. A pick sets a
// new number on every move; in a font of tabular digits, a number of a length fitted before takes
// the width it took then, and Qt's layout of the whole text for the hint is spared.
class LabelFit {
 public:
  explicit LabelFit(QLabel& label) : m_label(label) {}

  void fit();

 private:
  // What else the hint depends on.
  struct Look {
    QFont font;
    QMargins margins;
    int margin = 0;
    int indent = 0;
    bool operator==(const Look& other) const = default;
  };
  Look lookNow() const;

  // A text fitted in the look, and the width its hint gave.
  struct Fitted {
    QString text;
    int width = 0;
  };
  // Enough for every length a number takes, and the odd translation.
  static constexpr std::size_t kRemembered = 16;

  QLabel& m_label;
  // Nothing before the first fit.
  std::optional<Look> m_look;
  bool m_tabular = false;
  // Cleared with each new look.
  std::vector<Fitted> m_fitted;
};

}  // namespace tintora

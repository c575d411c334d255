// A label fitted to each new text keeps the width its size hint gives, whether or not the fit
// could skip the hint: on the offscreen platform, with its real fonts.
#include "ui/controls/label_fit.h"

#include <gtest/gtest.h>

#include <QFont>
#include <QLabel>
#include <QString>
#include <vector>

namespace tintora {
namespace {

struct DigitsCase {
  const char* a;
  const char* b;
  bool same;
};

TEST(DiffersOnlyInDigitsTest, SameLengthAndOnlyDigitsForDigits) {
  const DigitsCase cases[] = {
      {"Color = 123", "Color = 123", true},
      {"Color = 123", "Color = 987", true},
      {"", "", true},
      {"0x00FF00", "0x10A903", false},
      {"Color = 123", "Color = 1234", false},
      {"Color = 12", "Color = 1a", false},
      {"Color = 1", "Colour= 1", false},
      {"12 34", "1234 ", false},
      {"9", "0", true},
      {"a1", "b1", false},
  };
  for (const DigitsCase& c : cases) {
    EXPECT_EQ(DiffersOnlyInDigits(QString::fromLatin1(c.a), QString::fromLatin1(c.b)), c.same)
        << c.a << " / " << c.b;
  }
}

// The width a freshly laid out hint gives for the label's text and look now.
int HintWidth(const QLabel& label) {
  QLabel fresh(label.text());
  fresh.setFont(label.font());
  fresh.setContentsMargins(label.contentsMargins());
  fresh.setMargin(label.margin());
  fresh.setIndent(label.indent());
  fresh.setWordWrap(label.wordWrap());
  return fresh.sizeHint().width();
}

struct FitStep {
  const char* text;
  // Something else happens to the label before the text is set.
  enum Change { kNone, kBiggerFont, kResizedElsewhere, kMargin } change = kNone;
};

TEST(LabelFitTest, EveryTextGetsTheWidthOfItsHint) {
  const std::vector<FitStep> steps = {
      {"Color = 0"},
      {"Color = 7"},
      {"Color = 1111"},
      {"Color = 8888"},
      {"Color = 16777215"},
      {"Color = 11111111"},
      {"Color = 2222"},
      {"Color = 99999999"},
      {"Color = 8", FitStep::kBiggerFont},
      {"Color = 1", FitStep::kNone},
      {"Color = 1", FitStep::kResizedElsewhere},
      {"Color = 2", FitStep::kMargin},
      {"Farbe = 2"},
      {"Color = <b>2</b>"},
      {"Color = <b>3</b>"},
      {"WWWW = 1"},
      {"iiii = 1"},
  };
  QLabel label;
  label.resize(10, 13);
  LabelFit fit(label);
  for (const FitStep& step : steps) {
    switch (step.change) {
      case FitStep::kBiggerFont: {
        QFont font = label.font();
        font.setPointSizeF(font.pointSizeF() * 2);
        label.setFont(font);
        break;
      }
      case FitStep::kResizedElsewhere:
        label.resize(3, label.height());
        break;
      case FitStep::kMargin:
        label.setMargin(label.margin() + 5);
        break;
      case FitStep::kNone:
        break;
    }
    label.setText(QString::fromLatin1(step.text));
    fit.fit();
    EXPECT_EQ(label.width(), HintWidth(label)) << step.text;
    EXPECT_EQ(label.height(), 13) << step.text;
  }
}

TEST(LabelFitTest, TabularDigitsWhereEachDigitTakesTheSameRoom) {
  // Whatever the platform's font: where the fit takes its digits as tabular, every number of a
  // length has one width.
  QFont font;
  if (!HasTabularDigits(font)) GTEST_SKIP() << "the default font has proportional digits";
  QLabel label;
  label.setFont(font);
  int width = -1;
  for (const char* text : {"Color = 1111", "Color = 0000", "Color = 4747", "Color = 9182"}) {
    label.setText(QString::fromLatin1(text));
    if (width < 0) width = label.sizeHint().width();
    EXPECT_EQ(label.sizeHint().width(), width) << text;
  }
}

}  // namespace
}  // namespace tintora

#include "app/startup.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <optional>
#include <string>

namespace tintora {
namespace {

// The messages name the program as the application object would.
class ScaleFactorProblemTest : public ::testing::Test {
 protected:
  void SetUp() override { QCoreApplication::setApplicationName(QStringLiteral("tintora")); }
};

struct ScaleCase {
  ScaleSettings settings;
  std::optional<std::string> problem;  // the line on stderr; nothing for a start
};

std::string Global(const std::string& factor) {
  return "tintora: QT_SCALE_FACTOR is '" + factor + "'; it must be a number from 0.1 to 10";
}

std::string Screen(const std::string& entry) {
  return "tintora: QT_SCREEN_SCALE_FACTORS has the entry '" + entry +
         "'; each factor must be a number from 0.1 to 10";
}

std::string Dpi(const std::string& dpi) {
  return "tintora: QT_FONT_DPI is '" + dpi + "'; it must be a whole number from 48 to 960";
}

std::string WithScreen(const std::string& global, const std::string& entry,
                       const std::string& product) {
  return "tintora: QT_SCALE_FACTOR '" + global + "' with the entry '" + entry +
         "' of QT_SCREEN_SCALE_FACTORS scales the window by " + product +
         "; together they must scale it by 0.1 to 10";
}

std::string WithDpi(const std::string& global, const std::string& dpi, const std::string& product) {
  return "tintora: QT_SCALE_FACTOR '" + global + "' with QT_FONT_DPI '" + dpi +
         "' scales the window by " + product + "; together they must scale it by 0.1 to 10";
}

void Check(const ScaleCase& c) {
  SCOPED_TRACE("QT_SCALE_FACTOR='" + c.settings.scaleFactor.toStdString() +
               "' QT_SCREEN_SCALE_FACTORS='" + c.settings.screenScaleFactors.toStdString() +
               "' QT_FONT_DPI='" + c.settings.fontDpi.toStdString() + "'");
  const std::optional<QString> problem = ScaleFactorProblem(c.settings);
  EXPECT_EQ(problem ? std::optional(problem->toStdString()) : std::nullopt, c.problem);
}

TEST_F(ScaleFactorProblemTest, TheWholeProgramsFactor) {
  const ScaleCase cases[] = {
      {{}, {}},
      {{"1.5"}, {}},
      {{"0.1"}, {}},
      {{"10"}, {}},
      {{"0"}, Global("0")},
      {{"0.09"}, Global("0.09")},
      {{"10.5"}, Global("10.5")},
      {{"nan"}, Global("nan")},
      {{"inf"}, Global("inf")},
      {{"2x"}, Global("2x")},
  };
  for (const ScaleCase& c : cases) Check(c);
}

// Entries split at ';' only, as Qt 6.4 does: a ',' is part of an entry, which is then no number.
// An entry is a factor, for the screens in order, or NAME=FACTOR, the name up to the last '='.
TEST_F(ScaleFactorProblemTest, EachScreensFactor) {
  const ScaleCase cases[] = {
      // Qt skips empty entries, and blank ones: they take no screen's place.
      {{"", ""}, {}},
      {{"", ";"}, {}},
      {{"", ";2"}, {}},
      {{"", "2;"}, {}},
      {{"", "1; ;2"}, {}},
      {{"", "0.1;10"}, {}},
      {{"", " 1.5 "}, {}},
      {{"", "1e0"}, {}},
      {{"", "HDMI-1=1.25;DP-2=2"}, {}},
      {{"", "screen=1.5;"}, {}},
      {{"", "a=b=2"}, {}},
      {{"", "=2"}, {}},
      {{"", "inf"}, Screen("inf")},
      {{"", "-inf"}, Screen("-inf")},
      {{"", "nan"}, Screen("nan")},
      {{"", "1e308"}, Screen("1e308")},
      {{"", "1e-308"}, Screen("1e-308")},
      {{"", "1e-5"}, Screen("1e-5")},
      {{"", "0"}, Screen("0")},
      {{"", "-1"}, Screen("-1")},
      {{"", "0.09"}, Screen("0.09")},
      {{"", "10.5"}, Screen("10.5")},
      {{"", "100"}, Screen("100")},
      {{"", "2x"}, Screen("2x")},
      {{"", "screen=1e308"}, Screen("screen=1e308")},
      {{"", "screen=nan"}, Screen("screen=nan")},
      {{"", "screen="}, Screen("screen=")},
      {{"", "screen=abc"}, Screen("screen=abc")},
      {{"", "a=2=100"}, Screen("a=2=100")},
      {{"", "2,3"}, Screen("2,3")},
      {{"", "1,5"}, Screen("1,5")},
      {{"", "screen=2,x=3"}, {}},  // the screen "screen=2,x", which Qt gives 3
      {{"", "screen=100,x=3"}, {}},
      // The first bad entry is named.
      {{"", "2;abc"}, Screen("abc")},
      {{"", "1.5;screen=nan"}, Screen("screen=nan")},
      {{"", "x=2;y=100;z=0"}, Screen("y=100")},
      {{"", " 100 ;2"}, Screen(" 100 ")},
  };
  for (const ScaleCase& c : cases) Check(c);
}

// Qt reads QT_FONT_DPI as an integer in C's notations, as strtol with base 0 would.
TEST_F(ScaleFactorProblemTest, TheFontDpi) {
  const ScaleCase cases[] = {
      {{"", "", ""}, {}},
      {{"", "", "48"}, {}},
      {{"", "", "96"}, {}},
      {{"", "", "960"}, {}},
      {{"", "", " 120 "}, {}},
      {{"", "", "+120"}, {}},
      {{"", "", "0x78"}, {}},
      {{"", "", "0170"}, {}},
      {{"", "", "1"}, Dpi("1")},
      {{"", "", "6"}, Dpi("6")},
      {{"", "", "0"}, Dpi("0")},
      {{"", "", "-96"}, Dpi("-96")},
      {{"", "", "47"}, Dpi("47")},
      {{"", "", "961"}, Dpi("961")},
      {{"", "", "0x3c1"}, Dpi("0x3c1")},
      {{"", "", "96.5"}, Dpi("96.5")},
      {{"", "", "1e2"}, Dpi("1e2")},
      {{"", "", "96dpi"}, Dpi("96dpi")},
      {{"", "", "4294967392"}, Dpi("4294967392")},  // 96 past an unsigned int's wrap
      {{"", "", "abc"}, Dpi("abc")},
  };
  for (const ScaleCase& c : cases) Check(c);
}

// Qt multiplies the whole program's factor by a screen's, which a font DPI above 96 gives where no
// screen factor does (DPI / 96); below 96 it makes the font smaller and scales nothing.
TEST_F(ScaleFactorProblemTest, FactorsTogether) {
  const ScaleCase cases[] = {
      {{"2", "5"}, {}},
      {{"2.5", "4;1"}, {}},
      {{"0.5", "0.2"}, {}},
      {{"2", "", "480"}, {}},
      {{"0.5", "", "48"}, {}},
      {{"2", "screen=1.5", "192"}, {}},
      {{"10", "1;screen=10"}, WithScreen("10", "screen=10", "100")},
      {{"3", "3.4"}, WithScreen("3", "3.4", "10.2")},
      {{"0.1", "2;0.5"}, WithScreen("0.1", "0.5", "0.05")},
      {{"2", "", "960"}, WithDpi("2", "960", "20")},
      {{"1.5", "", "0x300"}, WithDpi("1.5", "0x300", "12")},
      // Each variable alone comes first.
      {{"nan", "100", "1"}, Global("nan")},
      {{"10", "100", "1"}, Screen("100")},
      {{"10", "10", "1"}, Dpi("1")},
  };
  for (const ScaleCase& c : cases) Check(c);
}

}  // namespace
}  // namespace tintora

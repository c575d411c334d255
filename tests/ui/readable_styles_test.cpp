// Text stays readable whatever the look: under dark style sheets, a dark palette, a high-contrast
// one and a palette given to the window alone, each text of the window, of the open colour list
// and of the colour dialog is measured against the background painted where it lies.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <ostream>
#include <vector>

#include "platform/system_colors.h"
#include "tests/support/color_box_steps.h"
#include "ui/Tintora_Form.h"
#include "ui/color_dialog/color_dialog_window.h"
#include "ui/controls/color_box.h"

namespace tintora {
namespace {

// The contrast that WCAG 2 asks of body text (level AA).
constexpr double kReadable = 4.5;
// How much of a pair of colours' contrast small text drawn in them shows at the least.
constexpr double kGlyphCoverage = 0.95;

double Linear(int channel) {
  const double c = channel / 255.0;
  return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double RelativeLuminance(QRgb rgb) {
  return 0.2126 * Linear(qRed(rgb)) + 0.7152 * Linear(qGreen(rgb)) + 0.0722 * Linear(qBlue(rgb));
}

double ContrastRatio(QRgb a, QRgb b) {
  const double la = RelativeLuminance(a), lb = RelativeLuminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

TEST(ContrastRatioTest, GivesTheWcagFigures) {
  const struct {
    QRgb a, b;
    double ratio;
  } cases[] = {
      {qRgb(0, 0, 0), qRgb(255, 255, 255), 21.0},
      {qRgb(255, 255, 255), qRgb(0, 0, 0), 21.0},  // either way round
      {qRgb(0x77, 0x77, 0x77), qRgb(0x77, 0x77, 0x77), 1.0},
      {qRgb(0x76, 0x76, 0x76), qRgb(255, 255, 255), 4.54},  // the lightest grey that passes
      {qRgb(0x77, 0x77, 0x77), qRgb(255, 255, 255), 4.48},
      {qRgb(255, 0, 0), qRgb(255, 255, 255), 4.0},
      {qRgb(0, 0, 255), qRgb(0, 0, 0), 2.44},
  };
  for (const auto& c : cases) {
    EXPECT_NEAR(ContrastRatio(c.a, c.b), c.ratio, 0.01) << std::hex << c.a << " on " << c.b;
  }
}

QPalette DarkPalette() {
  QPalette palette;
  const auto set = [&palette](QPalette::ColorRole role, QRgb rgb) { palette.setColor(role, rgb); };
  set(QPalette::Window, 0x353535);
  set(QPalette::WindowText, 0xEEEEEE);
  set(QPalette::Base, 0x252525);
  set(QPalette::AlternateBase, 0x353535);
  set(QPalette::Text, 0xEEEEEE);
  set(QPalette::PlaceholderText, 0xA0A0A0);
  set(QPalette::Button, 0x353535);
  set(QPalette::ButtonText, 0xEEEEEE);
  set(QPalette::BrightText, 0xFF8080);
  set(QPalette::Light, 0x505050);
  set(QPalette::Midlight, 0x454545);
  set(QPalette::Mid, 0x2A2A2A);
  set(QPalette::Dark, 0x202020);
  set(QPalette::Shadow, 0x000000);
  set(QPalette::Highlight, 0x8AB4F8);
  set(QPalette::HighlightedText, 0x000000);
  set(QPalette::Link, 0x8AB4F8);
  set(QPalette::ToolTipBase, 0x353535);
  set(QPalette::ToolTipText, 0xEEEEEE);
  for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
    palette.setColor(QPalette::Disabled, role, 0x808080);
  }
  return palette;
}

// White on black with a cyan selection, as desktops' high-contrast schemes have it.
QPalette HighContrastPalette() {
  QPalette palette;
  for (QPalette::ColorRole role : {QPalette::Window, QPalette::Base, QPalette::AlternateBase,
                                   QPalette::Button, QPalette::ToolTipBase, QPalette::Shadow}) {
    palette.setColor(role, Qt::black);
  }
  for (QPalette::ColorRole role :
       {QPalette::WindowText, QPalette::Text, QPalette::ButtonText, QPalette::BrightText,
        QPalette::ToolTipText, QPalette::Light, QPalette::Midlight, QPalette::Mid, QPalette::Dark,
        QPalette::PlaceholderText}) {
    palette.setColor(role, Qt::white);
  }
  palette.setColor(QPalette::Highlight, 0x1AEBFF);
  palette.setColor(QPalette::HighlightedText, Qt::black);
  palette.setColor(QPalette::Link, 0xFFFF00);
  for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
    palette.setColor(QPalette::Disabled, role, 0x3FF23F);
  }
  return palette;
}

// Light text on dark for every widget, the selection left to the style.
constexpr char kPlainDarkSheet[] = "QWidget { background-color: #202124; color: #e8eaed; }";

// A fuller dark sheet: fields a shade lighter than the window, an open list darker, each with a
// selection of its own.
constexpr char kDarkSheet[] =
    "QWidget { background-color: #202124; color: #e8eaed; }"
    "QComboBox, QLineEdit, QAbstractSpinBox { background-color: #303134; color: #f1f3f4;"
    "  selection-background-color: #8ab4f8; selection-color: #202124; }"
    "QComboBox QAbstractItemView { background-color: #17181a; color: #f1f3f4;"
    "  selection-background-color: #a8c7fa; selection-color: #062e6f; }";

enum class PaletteOn { kApplication, kWindow };

struct Look {
  const char* name;
  const char* styleSheet;  // the application's, as -stylesheet gives it
  QPalette (*palette)();   // none: the style's own
  PaletteOn where = PaletteOn::kApplication;
};

const Look kLooks[] = {
    {"StyleDefault", "", nullptr},
    {"PlainDarkStyleSheet", kPlainDarkSheet, nullptr},
    {"DarkStyleSheet", kDarkSheet, nullptr},
    {"DarkPalette", "", DarkPalette},
    {"HighContrastPalette", "", HighContrastPalette},
    {"DarkPaletteOnTheWindowOnly", "", DarkPalette, PaletteOn::kWindow},
};

// One text as measured: its contrast, and the least that it must reach.
struct Reading {
  QString what;
  double contrast;
  double required;
};

// The least that text drawn in a pair of the palette's colours must reach: readable, or, where the
// style's own pair falls short of that (Fusion's white on its blue selection gives 3.7), a little
// less than the pair gives, since few pixels of a small glyph are fully covered.
double RequiredOf(const QPalette& palette, QPalette::ColorRole background,
                  QPalette::ColorRole text) {
  const double pair = ContrastRatio(palette.color(QPalette::Active, background).rgb(),
                                    palette.color(QPalette::Active, text).rgb());
  return std::min(kReadable, kGlyphCoverage * pair);
}

// The part of its window that a control covers, as the screen shows it: backgrounds that the
// control leaves to its parents included.
QImage Shot(QWidget& control) {
  QWidget* window = control.window();
  return window->grab(QRect(control.mapTo(window, QPoint(0, 0)), control.size())).toImage();
}

// The contrast of a control's text: every pixel that the text paints, against what the control
// paints there without it; the glyphs' fully covered pixels carry the text's own colour.
double TextContrast(QWidget& control, const std::function<void(bool shown)>& showText) {
  const QImage with = Shot(control);
  showText(false);
  const QImage without = Shot(control);
  showText(true);
  double best = 1.0;
  int painted = 0;
  for (int y = 0; y < with.height(); ++y) {
    for (int x = 0; x < with.width(); ++x) {
      if (with.pixel(x, y) == without.pixel(x, y)) continue;
      ++painted;
      best = std::max(best, ContrastRatio(with.pixel(x, y), without.pixel(x, y)));
    }
  }
  EXPECT_GT(painted, 0) << control.objectName().toStdString() << " painted no text";
  return best;
}

// Every visible caption, button text and field text inside the top-level widget, but for those of
// disabled controls, which nobody is asked to read (WCAG exempts them too).
std::vector<Reading> ReadControls(QWidget& top) {
  std::vector<Reading> readings;
  const auto add = [&readings](QWidget* control, const QString& text, double contrast) {
    readings.push_back({control->metaObject()->className() + QStringLiteral(" \"") + text + '"',
                        contrast, kReadable});
  };
  for (QLabel* label : top.findChildren<QLabel*>()) {
    const QString text = label->text();
    if (!label->isVisible() || !label->isEnabled() || text.isEmpty()) continue;
    add(label, text, TextContrast(*label, [&](bool shown) { label->setText(shown ? text : ""); }));
  }
  for (QAbstractButton* button : top.findChildren<QAbstractButton*>()) {
    const QString text = button->text();
    if (!button->isVisible() || !button->isEnabled() || text.isEmpty()) continue;
    add(button, text,
        TextContrast(*button, [&](bool shown) { button->setText(shown ? text : ""); }));
  }
  for (QLineEdit* field : top.findChildren<QLineEdit*>()) {
    if (!field->isVisible() || !field->isEnabled() || field->text().isEmpty()) continue;
    const QLineEdit::EchoMode echo = field->echoMode();
    add(field, field->text(), TextContrast(*field, [&](bool shown) {
          field->setEchoMode(shown ? echo : QLineEdit::NoEcho);
        }));
  }
  return readings;
}

// An entry of the colour list drawn in image at entry: its text's pixel that stands out most
// against the background, taken in the gap between the swatch and the text.
double EntryContrast(const QImage& image, const QRect& entry) {
  const int height = entry.height();
  const QRgb background = image.pixel(entry.left() + height + 1, entry.center().y());
  double best = 1.0;
  // Inside the focus rectangle's outline, from where the text starts.
  for (int y = entry.top() + 1; y < entry.bottom(); ++y) {
    for (int x = entry.left() + height + 4; x < entry.right(); ++x) {
      best = std::max(best, ContrastRatio(image.pixel(x, y), background));
    }
  }
  return best;
}

Reading EntryReading(const QString& what, const QImage& image, const QRect& entry,
                     const QPalette& palette, bool selected) {
  return {what, EntryContrast(image, entry),
          selected ? RequiredOf(palette, QPalette::Highlight, QPalette::HighlightedText)
                   : RequiredOf(palette, QPalette::Base, QPalette::Text)};
}

// The closed list's entry: the style's edit field, centred vertically.
QRect FieldEntry(const ColorBox& box) {
  QStyleOptionComboBox option;
  option.initFrom(&box);
  option.subControls = QStyle::SC_All;
  const QRect field =
      box.style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, &box);
  return {field.left(), field.top() + (field.height() - ColorBox::kItemHeight) / 2, field.width(),
          ColorBox::kItemHeight};
}

void ExpectReadable(const std::vector<Reading>& readings) {
  ASSERT_FALSE(readings.empty());
  for (const Reading& reading : readings) {
    EXPECT_GE(reading.contrast, reading.required)
        << reading.what.toStdString() << ": contrast " << reading.contrast;
  }
}

class ReadableStylesTest : public ::testing::TestWithParam<Look> {
 protected:
  void SetUp() override {
    QTestPrivate::qtestMouseButtons = Qt::NoButton;
    m_applicationPalette = QApplication::palette();
    // Set before any window exists, as the command line's -stylesheet is.
    qApp->setStyleSheet(QString::fromLatin1(GetParam().styleSheet));
    if (GetParam().palette != nullptr && GetParam().where == PaletteOn::kApplication) {
      QApplication::setPalette(GetParam().palette());
    }
  }
  void TearDown() override {
    m_form.reset();
    qApp->setStyleSheet(QString());
    QApplication::setPalette(m_applicationPalette);
  }

  // Shows the top-level widget in the look, active.
  void showInLook(QWidget& top) {
    if (GetParam().palette != nullptr && GetParam().where == PaletteOn::kWindow) {
      top.setPalette(GetParam().palette());
    }
    top.show();
    top.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&top));
  }

  void showForm() {
    m_form = std::make_unique<TFormTintora>();
    showInLook(*m_form);
    m_box = m_form->findChild<ColorBox*>(QStringLiteral("ColorBox"));
    ASSERT_NE(m_box, nullptr);
  }

  QPalette m_applicationPalette;
  std::unique_ptr<TFormTintora> m_form;
  ColorBox* m_box = nullptr;
};

TEST_P(ReadableStylesTest, TheWindowsTextsAndTheClosedList) {
  ASSERT_NO_FATAL_FAILURE(showForm());
  m_box->setSelected(0x563412);  // "Custom...", with a dark swatch
  // The fields' texts unselected, without a caret; the list's field drawn selected and focused.
  m_box->setFocus();
  std::vector<Reading> readings = ReadControls(*m_form);
  readings.push_back(EntryReading("the focused closed list", Shot(*m_box), FieldEntry(*m_box),
                                  m_box->palette(), true));
  m_form->findChild<QWidget*>(QStringLiteral("btnColorPicker"))->setFocus();
  for (PlatformColor color : {PlatformColor{0x563412}, PlatformColor{0xFFFFFF}}) {
    m_box->setSelected(color);
    readings.push_back(EntryReading("the closed list on " + m_box->currentText(), Shot(*m_box),
                                    FieldEntry(*m_box), m_box->palette(), false));
  }
  ExpectReadable(readings);
}

TEST_P(ReadableStylesTest, EveryRowOfTheOpenList) {
  ASSERT_NO_FATAL_FAILURE(showForm());
  m_box->setSelected(0x0000FF);  // Red
  test::OpenWithMouse(m_box);
  QAbstractItemView* view = m_box->view();
  ASSERT_TRUE(view->isVisible());
  std::vector<Reading> readings;
  for (int row = 0; row < m_box->count(); ++row) {
    const QModelIndex index = m_box->model()->index(row, 0);
    view->scrollTo(index);
    const bool selected = view->selectionModel()->isSelected(index);
    readings.push_back(EntryReading(m_box->itemText(row), view->viewport()->grab().toImage(),
                                    view->visualRect(index), view->palette(), selected));
  }
  m_box->hidePopup();
  ExpectReadable(readings);
}

TEST_P(ReadableStylesTest, TheColorDialogExpanded) {
  ColorDialogRequest request;
  request.color = 0x3A7BD5;
  request.customColors.fill(kEmptySlot);
  request.options = cdFullOpen;
  ColorDialogWindow dialog(request);
  ASSERT_NO_FATAL_FAILURE(showInLook(dialog));
  ASSERT_TRUE(dialog.isExpanded());
  ExpectReadable(ReadControls(dialog));
}

// A style sheet restyles this program's widgets, not the desktop: the system colours stay the
// application palette's, so that a system entry's swatch and the colour it hands on agree.
class StyleSheetSystemColorsTest : public ::testing::Test {
 protected:
  void SetUp() override { qApp->setStyleSheet(QString::fromLatin1(kDarkSheet)); }
  void TearDown() override { qApp->setStyleSheet(QString()); }
};

TEST_F(StyleSheetSystemColorsTest, LeavesTheSystemEntriesOnTheApplicationPalette) {
  constexpr int kWindowBackground = 50;
  const QRgb applicationBase =
      QApplication::palette().color(QPalette::Active, QPalette::Base).rgb();
  const ColorWord window = GetSysColor(SysColor::kWindow);
  EXPECT_EQ(window,
            qRed(applicationBase) | qGreen(applicationBase) << 8 | qBlue(applicationBase) << 16);
  TFormTintora form;
  form.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
  auto* box = form.findChild<ColorBox*>(QStringLiteral("ColorBox"));
  ASSERT_NE(box, nullptr);
  test::OpenWithMouse(box);
  QAbstractItemView* view = box->view();
  const QModelIndex index = box->model()->index(kWindowBackground, 0);
  view->scrollTo(index);
  const QImage rows = view->viewport()->grab().toImage();
  const QRect row = view->visualRect(index);
  const QRgb swatch = rows.pixel(row.left() + 7, row.center().y());
  EXPECT_EQ(swatch & 0xFFFFFF, applicationBase & 0xFFFFFF);
  // The row itself is drawn in the sheet's colours.
  EXPECT_EQ(rows.pixel(row.left() + ColorBox::kItemHeight + 1, row.center().y()) & 0xFFFFFF,
            view->palette().color(QPalette::Active, QPalette::Base).rgb() & 0xFFFFFF);
  EXPECT_NE(view->palette().color(QPalette::Active, QPalette::Base).rgb(), applicationBase);
  box->hidePopup();
  test::PickWithMouse(box, kWindowBackground);
  EXPECT_EQ(box->currentIndex(), kWindowBackground);
  EXPECT_EQ(static_cast<ColorWord>(form.CurrentColor()), window);
}

void PrintTo(const Look& look, std::ostream* out) { *out << look.name; }

INSTANTIATE_TEST_SUITE_P(Looks, ReadableStylesTest, ::testing::ValuesIn(kLooks),
                         [](const ::testing::TestParamInfo<Look>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
}  // namespace tintora

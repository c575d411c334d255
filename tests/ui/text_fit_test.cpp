// Every text of the window and of the colour dialog fits its control in each language the program
// ships, at the scale factor the test runs at: the window has a fixed size, and the controls in it
// stand where its layout puts them.
#include <gtest/gtest.h>
#include <QAbstractItemView>
#include <QCheckBox>
#include <QGroupBox>
#include <QKeySequence>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QStyleOptionGroupBox>
#include <QTest>

#include <algorithm>
#include <iostream>
#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "model/named_colors.h"
#include "platform/base/platform.h"
#include "tests/support/unanswered_picker.h"
#include "translations/languages.h"
#include "translations/translations.h"
#include "ui/Tintora_Form.h"
#include "ui/color_dialog/color_dialog_window.h"
#include "ui/controls/color_box.h"

namespace tintora::test {
namespace {

// One text in its control: how many logical pixels are left over (negative: it does not fit).
struct Fit {
  QString kind;  // what was measured against what
  QString where;
  QString text;
  int spare;
  int leastSpare = 0;
};

QString Where(const QWidget* control) {
  const QString name = control->objectName();
  return QString::fromLatin1(control->metaObject()->className()) +
         (name.isEmpty() ? QString() : QLatin1Char(' ') + name);
}

// The width a text takes as the control draws it, a mnemonic marker as an underline.
int TextWidth(const QWidget* control, const QString& text) {
  return control->fontMetrics().size(Qt::TextShowMnemonic, text).width();
}

// The rectangle of the widget's parent that its text covers, aligned as the label aligns it.
QRect LabelTextRect(const QLabel* label) {
  const int margin = label->margin();
  const QRect contents = label->contentsRect().adjusted(margin, margin, -margin, -margin);
  const QSize text(TextWidth(label, label->text()), label->fontMetrics().height());
  const QRect inLabel =
      QStyle::alignedRect(label->layoutDirection(), label->alignment(), text, contents);
  return inLabel.translated(label->pos());
}

// Room between a label's text and the nearest sibling to its right in the same rows, or the
// parent's right edge; siblings the label stands on (a panel around it) do not count.
int Clearance(const QLabel* label) {
  const QRect text = LabelTextRect(label);
  const QWidget* parent = label->parentWidget();
  int room = parent->width() - (text.right() + 1);
  for (const QWidget* sibling : parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    const QRect other = sibling->geometry();
    if (sibling == label || !sibling->isVisible() || other.contains(label->geometry())) continue;
    const bool sameRows = other.top() <= text.bottom() && other.bottom() >= text.top();
    if (sameRows && other.right() >= text.left()) {
      room = std::min(room, other.left() - (text.right() + 1));
    }
  }
  return room;
}

QStyleOptionButton ButtonOption(const QAbstractButton* button) {
  QStyleOptionButton option;
  option.initFrom(button);
  option.text = button->text();
  if (const auto* push = qobject_cast<const QPushButton*>(button)) {
    if (push->autoDefault() || push->isDefault()) {
      option.features |= QStyleOptionButton::AutoDefaultButton;
    }
  }
  return option;
}

void MeasureButton(const QAbstractButton* button, std::vector<Fit>& fits) {
  QStyle::SubElement contents = QStyle::SE_PushButtonContents;
  if (qobject_cast<const QCheckBox*>(button)) contents = QStyle::SE_CheckBoxContents;
  if (qobject_cast<const QRadioButton*>(button)) contents = QStyle::SE_RadioButtonContents;
  const QStyleOptionButton option = ButtonOption(button);
  const int room = button->style()->subElementRect(contents, &option, button).width();
  fits.push_back({QStringLiteral("button text in its contents"), Where(button), button->text(),
                  room - TextWidth(button, button->text())});
}

void MeasureGroupBox(const QGroupBox* box, std::vector<Fit>& fits) {
  QStyleOptionGroupBox option;
  option.initFrom(box);
  option.text = box->title();
  option.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
  const QRect label =
      box->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, box);
  // The title may take the frame's whole width, less the frame's own edges.
  const int room = box->width() - 2 * (label.left() - box->rect().left());
  fits.push_back({QStringLiteral("group title in its frame"), Where(box), box->title(),
                  room - TextWidth(box, box->title())});
}

// The closed list's field shows the selected entry's text right of its swatch; the open list
// shows every entry in a row of its own.
void MeasureColorBox(ColorBox* list, std::vector<Fit>& fits) {
  QStyleOptionComboBox option;
  option.initFrom(list);
  const QRect field = list->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                    QStyle::SC_ComboBoxEditField, list);
  constexpr int kTextLeft = ColorBox::kItemHeight + ColorBox::kTextGap;
  const int room = field.width() - kTextLeft;
  // Three English names are wider than the field in some fonts, and are clipped there as the
  // list clips every entry: their translations may be as wide, not wider.
  const std::vector<ColorListEntry> english = ColorListEntries(0);
  for (int row = 0; row < list->count(); ++row) {
    const QString text = list->itemText(row);
    const int englishSpare = room - TextWidth(list, QString::fromStdString(english.at(row).text));
    fits.push_back({QStringLiteral("entry in the closed list's field"), Where(list), text,
                    room - TextWidth(list, text), std::min(0, englishSpare)});
  }
  list->showPopup();
  QAbstractItemView* view = list->view();
  const QRect screen = list->screen()->availableGeometry();
  const QRect popup = view->parentWidget()->geometry();
  fits.push_back({QStringLiteral("open list on the screen"), Where(list), QString(),
                  std::min(popup.left() - screen.left(), screen.right() - popup.right())});
  for (int row = 0; row < list->count(); ++row) {
    const QString text = list->itemText(row);
    const QRect rect = view->visualRect(list->model()->index(row, 0));
    const int visible = std::min(rect.right(), view->viewport()->width() - 1) - rect.left() + 1;
    fits.push_back({QStringLiteral("entry in its row of the open list"), Where(list), text,
                    visible - kTextLeft - TextWidth(list, text)});
  }
  list->hidePopup();
}

// Every shown text of the window's controls, each against the room its control gives it.
std::vector<Fit> Measure(QWidget* window) {
  std::vector<Fit> fits;
  for (QWidget* control : window->findChildren<QWidget*>()) {
    if (!control->isVisible()) continue;
    if (auto* label = qobject_cast<QLabel*>(control)) {
      if (label->text().isEmpty()) continue;
      const int margin = label->margin();
      const int room = label->contentsRect().width() - 2 * margin;
      fits.push_back({QStringLiteral("label text in the label"), Where(label), label->text(),
                      room - TextWidth(label, label->text())});
      fits.push_back({QStringLiteral("label text to the next control or edge"), Where(label),
                      label->text(), Clearance(label)});
    } else if (auto* button = qobject_cast<QAbstractButton*>(control)) {
      MeasureButton(button, fits);
    } else if (auto* box = qobject_cast<QGroupBox*>(control)) {
      MeasureGroupBox(box, fits);
    } else if (auto* list = qobject_cast<ColorBox*>(control)) {
      MeasureColorBox(list, fits);
    }
  }
  return fits;
}

QString Language(const std::string& name) { return QString::fromStdString(name); }

// Fails on each text that does not fit, and prints the tightest fit of each kind.
void ExpectAllFit(std::vector<Fit> fits, const QString& window) {
  ASSERT_FALSE(fits.empty()) << window.toStdString() << ": nothing measured";
  std::sort(fits.begin(), fits.end(), [](const Fit& a, const Fit& b) { return a.spare < b.spare; });
  const std::string scale = QString::number(qApp->devicePixelRatio()).toStdString();
  QStringList kinds;
  for (const Fit& fit : fits) {
    EXPECT_GE(fit.spare, fit.leastSpare)
        << window.toStdString() << ", " << fit.kind.toStdString() << ": " << fit.where.toStdString()
        << " \"" << fit.text.toStdString() << "\" is " << fit.leastSpare - fit.spare
        << " px too wide at scale " << scale;
    if (kinds.contains(fit.kind)) continue;
    kinds << fit.kind;
    std::cout << window.toStdString() << " at scale " << scale << ", tightest "
              << fit.kind.toStdString() << ": " << fit.where.toStdString() << " \""
              << fit.text.toStdString() << "\" " << fit.spare << " px to spare\n";
  }
}

// Each Alt+letter of a window's captions and buttons leads to one control.
void ExpectDistinctMnemonics(QWidget* window, const QString& name) {
  std::map<QString, QString> owners;
  for (QWidget* control : window->findChildren<QWidget*>()) {
    if (!control->isVisible()) continue;
    QString text;
    if (auto* label = qobject_cast<QLabel*>(control)) text = label->text();
    if (auto* button = qobject_cast<QAbstractButton*>(control)) text = button->text();
    const QKeySequence key = QKeySequence::mnemonic(text);
    if (key.isEmpty()) continue;
    const auto [owner, first] = owners.emplace(key.toString(), text);
    EXPECT_TRUE(first) << name.toStdString() << ": " << key.toString().toStdString() << " for \""
                       << owner->second.toStdString() << "\" and \"" << text.toStdString() << "\"";
  }
}

class TextFitTest : public ::testing::TestWithParam<std::string> {
 protected:
  void SetUp() override {
    m_translations = std::make_unique<Translations>(QLocale(Language(GetParam())));
    m_translations->install();
    // A catalogue's language names its country too ("de_DE"), where the code may ("pt_BR").
    if (GetParam() != "en") {
      ASSERT_TRUE(m_translations->programLanguage().startsWith(Language(GetParam())))
          << m_translations->programLanguage().toStdString();
    }
  }
  void TearDown() override { m_translations.reset(); }

  std::unique_ptr<Translations> m_translations;
};

TEST_P(TextFitTest, EveryTextOfTheWindowFitsItsControl) {
  TFormTintora form;
  // The longest label the window ever shows.
  form.SycnColorEdits(0xFFFFFF);
  form.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
  ExpectAllFit(Measure(&form), QStringLiteral("window in ") + Language(GetParam()));
}

// A desktop picker that never answers: the window waits for it, and Picker says so.
TEST_P(TextFitTest, EveryTextOfTheWindowWaitingForTheDesktopsPickerFitsItsControl) {
  FormDependencies dependencies;
  dependencies.openScreen = [] { return ScreenAccess(std::make_unique<UnansweredPicker>()); };
  TFormTintora form(dependencies);
  form.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
  auto* picker = form.findChild<QPushButton*>(QStringLiteral("btnColorPicker"));
  const QString caption = picker->text();
  QTest::mouseClick(picker, Qt::LeftButton);
  ASSERT_NE(picker->text(), caption) << "Picker shows no wait";
  ExpectAllFit(Measure(&form), QStringLiteral("waiting window in ") + Language(GetParam()));
}

TEST_P(TextFitTest, EveryTextOfTheExpandedColorDialogFitsItsControl) {
  ColorDialogWindow dialog({0x123456, {}, cdFullOpen | cdShowHelp});
  dialog.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
  ASSERT_TRUE(dialog.isExpanded());
  ExpectAllFit(Measure(&dialog), QStringLiteral("colour dialog in ") + Language(GetParam()));
  ExpectDistinctMnemonics(&dialog, QStringLiteral("colour dialog in ") + Language(GetParam()));
}

// English is the texts' own language, measured as the others are.
std::vector<std::string> MeasuredLanguages() {
  std::vector<std::string> languages{"en"};
  languages.insert(languages.end(), std::begin(kCatalogueLanguages), std::end(kCatalogueLanguages));
  return languages;
}

INSTANTIATE_TEST_SUITE_P(Languages, TextFitTest, ::testing::ValuesIn(MeasuredLanguages()),
                         [](const auto& info) { return info.param; });

}  // namespace
}  // namespace tintora::test

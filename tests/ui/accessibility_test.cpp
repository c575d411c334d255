// What assistive technology reads of the window: every control has a name, the fields take
// theirs from their captions, and the swatch tells the colour it shows.
#include <QAccessible>
#include <QComboBox>
#include <QPushButton>

#include "tests/ui/form_fixture.h"

namespace tintora::test {
namespace {

using AccessibilityTest = FormFixture;

QString AccessibleText(QWidget* widget, QAccessible::Text which) {
  QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
  return accessible != nullptr ? accessible->text(which) : QString();
}

TEST_F(AccessibilityTest, FieldsAreNamedByTheirCaptions) {
  const std::pair<QWidget*, const char*> fields[] = {
      {webField(), "RGB Value:"}, {decimalField(), "Int Value:"}, {hexField(), "Hex Value:"}};
  for (const auto& [field, caption] : fields) {
    EXPECT_EQ(AccessibleText(field, QAccessible::Name), QString::fromLatin1(caption));
  }
}

TEST_F(AccessibilityTest, TheSwatchTellsTheColourItShows) {
  EXPECT_FALSE(AccessibleText(swatch(), QAccessible::Name).isEmpty());
  EXPECT_EQ(AccessibleText(swatch(), QAccessible::Description), "#000000");
  m_form->SycnColorEdits(WebValueToColor(0x12AB34));
  EXPECT_EQ(AccessibleText(swatch(), QAccessible::Description), "#12AB34");
}

TEST_F(AccessibilityTest, TheListAndThePickerHaveANameAndADescription) {
  for (QWidget* control : {static_cast<QWidget*>(control<QComboBox>("ColorBox")),
                           static_cast<QWidget*>(control<QPushButton>("btnColorPicker"))}) {
    EXPECT_FALSE(AccessibleText(control, QAccessible::Name).isEmpty())
        << control->objectName().toStdString();
    EXPECT_FALSE(AccessibleText(control, QAccessible::Description).isEmpty())
        << control->objectName().toStdString();
  }
}

TEST_F(AccessibilityTest, EveryControlHasAName) {
  m_form->SycnColorEdits(0x123456);  // the label shows its text
  for (QWidget* widget : m_form->findChildren<QWidget*>()) {
    if (!widget->isVisible() || widget->parentWidget() != m_form.get()) continue;
    EXPECT_FALSE(AccessibleText(widget, QAccessible::Name).isEmpty())
        << widget->objectName().toStdString();
  }
}

}  // namespace
}  // namespace tintora::test

// What assistive technology reads of the window: every control has a name, the fields take
// theirs from their captions, and the swatch tells the colour it shows.
#include <QAbstractItemView>
#include <QAccessible>
#include <QComboBox>
#include <QPushButton>
#include <cstring>

#include "ui/controls/color_box.h"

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

TEST_F(AccessibilityTest, TheWindowIsAWindow) {
  QAccessibleInterface* window = QAccessible::queryAccessibleInterface(m_form.get());
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->role(), QAccessible::Window);
  EXPECT_EQ(window->text(QAccessible::Name), m_form->windowTitle());
  EXPECT_EQ(window->childCount(), 11);  // every control, as before
}

class ColorListAccessibilityTest : public AccessibilityTest {
 protected:
  ColorBox* list() const { return control<ColorBox>("ColorBox"); }
  QAccessibleInterface* accessible() const { return QAccessible::queryAccessibleInterface(list()); }
};

TEST_F(ColorListAccessibilityTest, TheListIsNamedColourListWhateverItShows) {
  for (ColorWord color : {0x000000u, 0x0000FFu, 0x563412u}) {
    m_form->SycnColorEdits(color);
    SCOPED_TRACE(list()->currentText().toStdString());
    EXPECT_EQ(accessible()->text(QAccessible::Name), QStringLiteral("Colour list"));
    EXPECT_EQ(accessible()->text(QAccessible::Value), list()->currentText());
    EXPECT_EQ(accessible()->role(), QAccessible::ComboBox);
  }
}

// With a screen reader running, Qt asks for a control's interface as soon as it is made, while the
// window is still being built, and keeps the first it gets. (ctest runs each case in a process of
// its own: here the window and the list are the first of their kind.)
TEST(AccessibilityOnFromTheStartTest, TheWindowAndTheListGetTheirOwnInterfaces) {
  QAccessible::setActive(true);
  {
    TFormTintora form;
    form.show();
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(&form);
    EXPECT_EQ(window->role(), QAccessible::Window);
    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(
        form.findChild<ColorBox*>(QStringLiteral("ColorBox")));
    EXPECT_EQ(list->text(QAccessible::Name), QStringLiteral("Colour list"));
  }
  QAccessible::setActive(false);
}

// Every state flag but the focus, which goes with the active window: only one of two lists has it.
quint64 Bits(QAccessible::State state) {
  state.focused = false;
  quint64 bits = 0;
  static_assert(sizeof state == sizeof bits);
  std::memcpy(&bits, &state, sizeof bits);
  return bits;
}

// What a screen reader got of the list before it had a name of its own is what Qt gives any combo
// box: compared with Qt's own interface for a plain one holding the same entries.
TEST_F(ColorListAccessibilityTest, AllButTheNameIsWhatQtGivesAComboBox) {
  m_form->SycnColorEdits(0x0000FF);  // Red
  QWidget window;
  auto* plain = new QComboBox(&window);
  for (int row = 0; row < list()->count(); ++row) plain->addItem(list()->itemText(row));
  plain->setCurrentIndex(list()->currentIndex());
  plain->setAccessibleDescription(list()->accessibleDescription());
  window.show();
  QAccessibleInterface* qts = QAccessible::queryAccessibleInterface(plain);
  QAccessibleInterface* ours = accessible();
  ASSERT_NE(qts, nullptr);
  ASSERT_NE(ours, nullptr);

  EXPECT_EQ(qts->text(QAccessible::Name), QStringLiteral("Red"));  // Qt's name on Linux
  EXPECT_EQ(ours->role(), qts->role());
  EXPECT_EQ(Bits(ours->state()), Bits(qts->state()));
  for (QAccessible::Text which : {QAccessible::Value, QAccessible::Description, QAccessible::Help,
                                  QAccessible::Accelerator}) {
    EXPECT_EQ(ours->text(which), qts->text(which)) << which;
  }
  ASSERT_NE(ours->actionInterface(), nullptr);
  const QStringList actions = qts->actionInterface()->actionNames();
  EXPECT_EQ(ours->actionInterface()->actionNames(), actions);
  for (const QString& action : actions) {
    EXPECT_EQ(ours->actionInterface()->localizedActionDescription(action),
              qts->actionInterface()->localizedActionDescription(action));
    EXPECT_EQ(ours->actionInterface()->keyBindingsForAction(action),
              qts->actionInterface()->keyBindingsForAction(action));
  }
  EXPECT_EQ(ours->childCount(), qts->childCount());
  ASSERT_NE(ours->child(0), nullptr);
  EXPECT_EQ(ours->child(0)->object(), list()->view());
  EXPECT_EQ(ours->child(0)->role(), qts->child(0)->role());
  EXPECT_EQ(ours->child(0)->childCount(), qts->child(0)->childCount());
  EXPECT_EQ(ours->indexOfChild(ours->child(0)), qts->indexOfChild(qts->child(0)));
  EXPECT_EQ(ours->child(0)->parent(), ours);
  const QPoint middle = list()->mapToGlobal(list()->rect().center());
  EXPECT_EQ(ours->childAt(middle.x(), middle.y()), nullptr);
  EXPECT_EQ(qts->childAt(plain->mapToGlobal(plain->rect().center()).x(),
                         plain->mapToGlobal(plain->rect().center()).y()),
            nullptr);
  list()->setFocus();
  plain->setFocus();
  EXPECT_EQ(ours->focusChild(), nullptr);
  EXPECT_EQ(qts->focusChild(), nullptr);

  list()->showPopup();
  plain->showPopup();
  EXPECT_TRUE(ours->state().expanded);
  EXPECT_EQ(Bits(ours->state()), Bits(qts->state()));
  plain->hidePopup();
  list()->hidePopup();
  EXPECT_EQ(Bits(ours->state()), Bits(qts->state()));
}

// Where screen readers look for a combo box's value when its name is not its entry.
TEST_F(ColorListAccessibilityTest, ItsListsOneSelectedRowIsTheEntryShown) {
  for (ColorWord color : {0x000000u, 0x0000FFu, 0x563412u, 0x0000FFu}) {
    m_form->SycnColorEdits(color);
    SCOPED_TRACE(list()->currentText().toStdString());
    QAccessibleTableInterface* rows = accessible()->child(0)->tableInterface();
    ASSERT_NE(rows, nullptr);
    EXPECT_EQ(rows->selectedRows(), QList<int>{list()->currentIndex()});
  }
}

TEST_F(ColorListAccessibilityTest, ItsActionOpensAndClosesTheList) {
  QAccessibleActionInterface* actions = accessible()->actionInterface();
  ASSERT_NE(actions, nullptr);
  actions->doAction(QAccessibleActionInterface::showMenuAction());
  EXPECT_TRUE(list()->view()->isVisible());
  actions->doAction(QAccessibleActionInterface::pressAction());
  EXPECT_FALSE(list()->view()->isVisible());
  actions->doAction(QAccessibleActionInterface::increaseAction());
  EXPECT_FALSE(list()->view()->isVisible());
}

}  // namespace
}  // namespace tintora::test

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

#include "tests/support/paint_counter.h"
#include "tests/ui/form_fixture.h"
#include "ui/controls/panel.h"

namespace tintora::test {
namespace {

using WindowTest = FormFixture;

TEST_F(WindowTest, StartsWithTheLayoutTextsAndNoLabel) {
  EXPECT_EQ(m_form->CurrentColor(), 0);
  EXPECT_EQ(decimalField()->text(), "0");
  EXPECT_EQ(hexField()->displayText(), "0x000000");
  EXPECT_EQ(webField()->displayText(), "#000000");
  EXPECT_EQ(swatch()->color(), 0u);
  // Empty although the colour is 0, because the label gets its text only with the first
  // synchronisation.
  EXPECT_EQ(label(), "");
  EXPECT_EQ(control<QComboBox>("ColorBox")->currentText(), "Black");
  EXPECT_EQ(m_form->windowTitle(), "Some Tintora  [by Quorrin]");
}

TEST_F(WindowTest, OpensWithTheWebFieldFocusedAndWhollySelected) {
  EXPECT_EQ(QApplication::focusWidget(), webField());
  // The selection takes in the fixed # as well as the six digits.
  EXPECT_EQ(webField()->selectedText(), "#000000");
}

TEST_F(WindowTest, HasAFixedFrameWithOnlyACloseBox) {
  // The offscreen screen is too narrow for the window at its place: it stands wholly on it.
  EXPECT_TRUE(m_form->screen()->availableGeometry().contains(m_form->frameGeometry()));
  EXPECT_EQ(m_form->size(), QSize(363, 186));
  // Equal limits are what keep the user from resizing the window.
  EXPECT_EQ(m_form->minimumSize(), m_form->maximumSize());
  const Qt::WindowFlags flags = m_form->windowFlags();
  EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
  EXPECT_FALSE(flags & Qt::WindowMinimizeButtonHint);
  EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
}

// One expected position: the control's object name and its rectangle in the window's coordinates.
struct Placement {
  const char* name;
  QRect geometry;
};

TEST_F(WindowTest, PlacesEveryControlAsLaidOut) {
  // The strip reaches past the window on purpose: from x = -1 it is 383 wide in a window of 363,
  // and from y = 142 it is 51 high in one of 186, so its left, right and bottom edges are cut off.
  const Placement placements[] = {
      {"PanelTools", {-1, 142, 383, 51}},     {"ColorBox", {25, 152, 169, 22}},
      {"meditRGBColor", {106, 22, 79, 22}},   {"ShowColorPan", {234, 16, 95, 95}},
      {"meditHexColor", {106, 81, 79, 22}},   {"editIntColor", {106, 54, 79, 22}},
      {"btnColorPicker", {249, 150, 65, 25}},
  };
  for (const Placement& p : placements) {
    QWidget* widget = control<QWidget>(p.name);
    // Ends the test on a missing control, since the next lines use the pointer.
    ASSERT_NE(widget, nullptr);
    EXPECT_EQ(widget->geometry(), p.geometry) << p.name;
    EXPECT_EQ(widget->parentWidget(), m_form.get()) << p.name;
  }
  // The labels stand where laid out and are as wide as their text in the font at hand.
  const Placement labels[] = {{"LblIntColor", {28, 56, 47, 13}},
                              {"lblHexColor", {28, 88, 52, 13}},
                              {"lblRGBColor", {28, 24, 53, 13}},
                              {"LalColor", {236, 119, 3, 13}}};
  // Widths depend on the installed font, so only the position and height are exact. LalColor is
  // still empty here, and its width is not checked.
  for (const Placement& p : labels) {
    auto* label = control<QLabel>(p.name);
    EXPECT_EQ(label->pos(), p.geometry.topLeft()) << p.name;
    EXPECT_EQ(label->height(), p.geometry.height()) << p.name;
    if (!label->text().isEmpty()) {
      EXPECT_GE(label->width(), label->sizeHint().width()) << p.name;
    }
    EXPECT_EQ(label->parentWidget(), m_form.get()) << p.name;
  }
  EXPECT_EQ(control<QLabel>("LblIntColor")->text(), "Int Value:");
  EXPECT_EQ(control<QLabel>("lblHexColor")->text(), "Hex Value:");
  EXPECT_EQ(control<QLabel>("lblRGBColor")->text(), "RGB Value:");
  EXPECT_EQ(control<QPushButton>("btnColorPicker")->text(), "Picker");
}

// List, button and strip are siblings that overlap, so the stacking order decides which one gets
// the mouse. childAt gives the topmost: the list's centre (109, 162) also lies in the strip, while
// (5, 170) is left of the list, which begins at x = 25.
TEST_F(WindowTest, ListAndButtonLieAboveTheStrip) {
  for (const char* name : {"ColorBox", "btnColorPicker"}) {
    QWidget* widget = control<QWidget>(name);
    const QPoint centre = widget->geometry().center();
    EXPECT_EQ(m_form->childAt(centre), widget) << name;
  }
  EXPECT_EQ(m_form->childAt(QPoint(5, 170)), control<QWidget>("PanelTools"));
}

TEST_F(WindowTest, FieldsUseABoldFixedPitchFont) {
  // The fields have different classes, and a braced list needs one common type, hence the casts.
  for (QWidget* field : {static_cast<QWidget*>(webField()), static_cast<QWidget*>(decimalField()),
                         static_cast<QWidget*>(hexField())}) {
    EXPECT_TRUE(field->font().bold()) << field->objectName().toStdString();
    // family() gives the name that was asked for, so this holds even where the font is not
    // installed and another one is drawn.
    EXPECT_EQ(field->font().family(), "Courier New");
  }
  EXPECT_EQ(m_form->font().family(), "Tahoma");
}

TEST_F(WindowTest, OnlyTheStripAndThePickerHaveHintsAndThePickerACross) {
  for (QWidget* widget : m_form->findChildren<QWidget*>()) {
    const QString name = widget->objectName();
    if (name == "PanelTools") {
      EXPECT_EQ(widget->toolTip(), "Double Click to open ColorDialog.");
    } else if (name == "btnColorPicker") {
      // The layout's hint, then what a pick gives.
      EXPECT_EQ(widget->toolTip(),
                "Click here and Drag your mouse to pick pixel color...\n"
                "Picks give screen values, as the screen holds them.");
      EXPECT_EQ(widget->cursor().shape(), Qt::CrossCursor);
    } else {
      EXPECT_TRUE(widget->toolTip().isEmpty()) << name.toStdString();
    }
  }
  EXPECT_EQ(m_form->cursor().shape(), Qt::ArrowCursor);
}

TEST_F(WindowTest, TabSkipsTheSwatchAndCyclesThroughTheFiveControls) {
  // The window opens with meditRGBColor focused, so that name comes last and closes the cycle.
  const char* order[] = {"editIntColor", "meditHexColor", "ColorBox", "btnColorPicker",
                         "meditRGBColor"};
  for (const char* name : order) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget()->objectName(), name);
  }
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
  EXPECT_EQ(QApplication::focusWidget()->objectName(), "btnColorPicker");
  // Qt passes over disabled widgets when Tab moves the focus, which is why the swatch is not in
  // the order.
  EXPECT_FALSE(swatch()->isEnabled());
}

TEST_F(WindowTest, FormCreateLeavesTheTitleToTheProgramEntry) {
  QString titleDuringCreate;
  FormDependencies dependencies;
  dependencies.openScreen = [&titleDuringCreate] {
    titleDuringCreate = Application::instance()->title();
    return OpenUnreadableScreen();
  };
  TFormTintora form(dependencies);
  EXPECT_EQ(titleDuringCreate, TitleFromExecutable(QApplication::arguments().value(0)));
}

using SyncTest = FormFixture;

TEST_F(SyncTest, ShowsAnyColourInEveryControl) {
  // Ends with 0 after 0xFFFFFF, so that returning to black is a real change and not the starting
  // state.
  for (ColorWord color : {0x0000FFu, 0xABCDEFu, 0x000001u, 0xFFFFFFu, 0u}) {
    m_form->SycnColorEdits(color);
    expectShows(color);
  }
}

TEST_F(SyncTest, DropsTheTopByte) {
  // Only the low 24 bits count: 0xFFFFFFFF becomes 0xFFFFFF, which is 16777215, and 0x12345678
  // becomes 0x345678.
  m_form->SycnColorEdits(0xFFFFFFFFu);
  expectShows(0xFFFFFF);
  EXPECT_EQ(label(), "Color = 16777215");
  m_form->SycnColorEdits(0x12345678u);
  expectShows(0x345678);
}

TEST_F(SyncTest, TheHexFieldShowsSixDigitsNeverEight) {
  m_form->SycnColorEdits(0x00ABCDEF);
  EXPECT_EQ(hexField()->displayText(), "0xABCDEF");
  m_form->SycnColorEdits(0);
  EXPECT_EQ(hexField()->displayText(), "0x000000");
}

// Counts change notifications of the text fields and paint events of every control.
class ChangeCounter : public PaintCounter {
 public:
  explicit ChangeCounter(TFormTintora& form) {
    for (QWidget* widget : form.findChildren<QWidget*>()) widget->installEventFilter(this);
    form.installEventFilter(this);
    for (auto* edit : form.findChildren<PlainEdit*>())
      connect(edit, &PlainEdit::changed, this, [this] { ++changes; });
    for (auto* edit : form.findChildren<MaskEdit*>())
      connect(edit, &MaskEdit::changed, this, [this] { ++changes; });
  }
  int changes = 0;
};

// Delivers every pending repaint.
void Settle() {
  // Handling one event may post another, so several rounds are run, and the wait afterwards gives
  // timed work a chance to finish.
  for (int i = 0; i < 3; ++i) {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
  }
  QTest::qWait(20);
}

TEST_F(SyncTest, TheColourAlreadyShownChangesAndRepaintsNothing) {
  m_form->SycnColorEdits(0x3366CC);
  // Delivers the repaints of the first colour, which would otherwise be counted against the
  // repeated ones.
  Settle();
  ChangeCounter counter(*m_form);
  m_form->SycnColorEdits(0x3366CC);
  // Without its top byte this is 0x3366CC again, so it must count as the colour already shown.
  m_form->SycnColorEdits(0xFF3366CC);
  Settle();
  EXPECT_EQ(counter.changes, 0);
  EXPECT_EQ(counter.paints, 0);

  // The counter does see a real change.
  m_form->SycnColorEdits(0x3366CD);
  Settle();
  // One signal from each of the decimal, hex and web fields, as the last digit differs in all
  // three notations. How many paint events Qt makes of it is not fixed, so those only have to be
  // more than none.
  EXPECT_EQ(counter.changes, 3);
  EXPECT_GT(counter.paints, 0);
}

}  // namespace
}  // namespace tintora::test

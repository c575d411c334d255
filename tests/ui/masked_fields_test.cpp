/*
 * Table-driven and single tests that drive the web and hex mask fields of the form with simulated
 * keys, pastes and clicks, then check the text, the cursor and the resulting colour. A test
 * normally calls `enter` first, which shows a known colour, moves the focus in and zeroes the sync
 * counter, so that later counts cover the test's own steps alone. `CursorOf` reduces the selection
 * and caret to one number to compare. The validation tests at the end swap in a recording error
 * box for their duration.
 */
#include <QClipboard>

#include <functional>
#include <vector>

#include "tests/ui/form_fixture.h"
#include "tests/ui/key_steps.h"

namespace tintora::test {
namespace {

// Widens the one-character cursor to the next character too.
const Step kWiden = [](QWidget* field) {
  // With the cursor on 2 the selection grows to 2 and 3, for which CursorOf returns -1.
  QTest::keyClick(field, Qt::Key_Right, Qt::ShiftModifier);
};

// Where the one-character cursor stands; the end position when nothing is selected there;
// -1 for any other selection or caret.
int CursorOf(const MaskEdit* field) {
  // In "#123456" a selected "3" gives 3 and a bare caret after the "6" gives 7. In the
  // eight-character hex text 7 is still the last digit and the end is 8.
  if (field->selectedText().size() == 1) return field->selectionStart();
  const int end = static_cast<int>(field->displayText().size());
  return !field->hasSelectedText() && field->cursorPosition() == end ? end : -1;
}

struct MaskedCase {
  const char* name;
  bool hex;     // the hex field, else the web field
  int cursor0;  // the cursor before the steps; kWhole for the whole text selected
  std::vector<Step> steps;
  const char* shown;
  int cursor;
  int syncs;  // calls of the update routine the steps cause
};

// CursorOf also returns -1 when the whole text is selected, but enter compares the selected text
// itself, since -1 alone would not prove that.
constexpr int kWhole = -1;

class MaskedFieldsTest : public FormFixture {
 protected:
  // Both fields show 0x563412 (web #123456); `field` has the focus and the cursor on `cursor`,
  // or, entered with Tab, its whole text selected.
  MaskEdit* enter(bool hex, int cursor) {
    // The colour is set before the field is entered, so the text it holds on entry is the known
    // one, which the Escape test relies on.
    m_form->SycnColorEdits(0x563412);
    MaskEdit* field = hex ? hexField() : webField();
    // Entered afresh from the decimal field, which stands between the two in the tab order.
    decimalField()->setFocus(Qt::MouseFocusReason);
    if (cursor == kWhole) {
      // The tab order is web, decimal, hex: Tab leads on to the hex field, Backtab back to the web
      // field.
      QTest::keyClick(decimalField(), hex ? Qt::Key_Tab : Qt::Key_Backtab);
      EXPECT_EQ(field->selectedText(), field->displayText());
    } else {
      field->setFocus(Qt::MouseFocusReason);
      field->setCaretPosition(cursor);
      QTest::keyClick(field, Qt::Key_Right);  // the cursor goes onto the caret's character
      EXPECT_EQ(CursorOf(field), cursor);
    }
    // Showing the start colour has itself run the update routine, so the count restarts here.
    m_form->syncs = 0;
    return field;
  }
};

// One deleted digit becomes 0, so #123456 without its 3 is #120456 and syncs once. Blanking two
// digits at once is undone and syncs nothing, as is a character that is no hex digit.
TEST_F(MaskedFieldsTest, EditsParseBackIntoTheColourOrAreUndone) {
  constexpr bool kWeb = false, kHex = true;
  const MaskedCase cases[] = {
      {"web: a on 3", kWeb, 3, {Type("a")}, "#12A456", 4, 1},
      {"web: g on 3 is undone", kWeb, 3, {Type("g")}, "#123456", 3, 0},
      {"web: minus on 3 is refused", kWeb, 3, {Type("-")}, "#123456", 3, 0},
      {"web: backspace on 3", kWeb, 3, {Press(Qt::Key_Backspace)}, "#103456", 2, 1},
      {"web: delete on 3", kWeb, 3, {Press(Qt::Key_Delete)}, "#120456", 3, 1},
      {"web: delete of 2 and 3", kWeb, 2, {kWiden, Press(Qt::Key_Delete)}, "#123456", 2, 0},
      {"web: backspace of 2 and 3", kWeb, 2, {kWiden, Press(Qt::Key_Backspace)}, "#123456", 2, 0},
      {"web: f over 2 and 3", kWeb, 2, {kWiden, Type("f")}, "#1F3456", 3, 1},
      {"web: 9 over everything", kWeb, kWhole, {Type("9")}, "#923456", 2, 1},
      {"web: home, 5", kWeb, 3, {Press(Qt::Key_Home), Type("5")}, "#123456", 1, 0},
      {"web: home, backspace",
       kWeb,
       3,
       {Press(Qt::Key_Home), Press(Qt::Key_Backspace)},
       "#023456",
       1,
       1},
      {"web: end, typing", kWeb, 3, {Press(Qt::Key_End), Type("77")}, "#123456", 7, 0},
      {"web: 1 over its 1", kWeb, 1, {Type("1")}, "#123456", 2, 0},
      {"web: paste ff8040 on 1", kWeb, 1, {Paste("ff8040")}, "#FF8040", 7, 2},
      {"web: paste #FF8040 on 1", kWeb, 1, {Paste("#FF8040")}, "#0FF804", 7, 2},
      {"web: home, paste #FF8040",
       kWeb,
       3,
       {Press(Qt::Key_Home), Paste("#FF8040")},
       "#FF8040",
       7,
       1},
      {"web: paste FF over everything", kWeb, kWhole, {Paste("FF")}, "#123456", 3, 0},
      {"hex: a on 2", kHex, 2, {Type("a")}, "0xA63412", 3, 1},
      {"hex: x on 2 is undone", kHex, 2, {Type("x")}, "0x563412", 2, 0},
      {"hex: delete on the last digit", kHex, 7, {Press(Qt::Key_Delete)}, "0x563410", 7, 1},
      {"hex: backspace on 2 does nothing", kHex, 2, {Press(Qt::Key_Backspace)}, "0x563412", 2, 0},
  };
  for (const MaskedCase& c : cases) {
    SCOPED_TRACE(c.name);
    // All rows share one form; enter puts back the colour, focus and counter that the row before
    // changed.
    MaskEdit* field = enter(c.hex, c.cursor0);
    for (const Step& step : c.steps) step(field);
    EXPECT_EQ(field->displayText(), c.shown);
    EXPECT_EQ(CursorOf(field), c.cursor);
    EXPECT_EQ(m_form->syncs, c.syncs);
    const MaskedNotation& notation = c.hex ? kHexNotation : kWebNotation;
    // The expected colour is derived from the expected text, so each `shown` must parse. Web text
    // has red first while the colour has it in the lowest byte: #12A456 gives 0x56A412.
    expectShows(notation.toColor(static_cast<std::uint32_t>(*notation.parse(c.shown))));
  }
}

TEST_F(MaskedFieldsTest, CutOfTwoDigitsIsUndoneAndKeepsThemOnTheClipboard) {
  MaskEdit* field = enter(false, 2);
  kWiden(field);
  QTest::keyClick(field, Qt::Key_X, Qt::ControlModifier);
  // Position 0 is the "#", so positions 2 and 3 hold "23". The undo restores the text but must not
  // take back the clipboard.
  EXPECT_EQ(QGuiApplication::clipboard()->text(), "23");
  EXPECT_EQ(field->displayText(), "#123456");
  EXPECT_EQ(CursorOf(field), 2);
  expectShows(0x563412);
}

// Skips enter on purpose, to test the focus and selection the form starts with. #900000 has red
// 0x90, the lowest byte of the colour, hence 144.
TEST_F(MaskedFieldsTest, RightAfterStartTypingNineGivesColour144) {
  ASSERT_TRUE(webField()->hasFocus());
  QTest::keyClick(webField(), Qt::Key_9);
  EXPECT_EQ(webField()->displayText(), "#900000");
  EXPECT_EQ(CursorOf(webField()), 2);
  expectShows(144);
  EXPECT_EQ(label(), "Color = 144");
}

TEST_F(MaskedFieldsTest, EscapeBringsBackTheEntryTextAndItsColour) {
  MaskEdit* field = enter(false, 1);
  QTest::keyClicks(field, "ab");
  // The two digits replace the 1 and the 2, and the colour follows before Escape, so the last
  // check proves that Escape reverts the colour as well as the text.
  expectShows(WebValueToColor(0xAB3456));
  QTest::keyClick(field, Qt::Key_Escape);
  EXPECT_EQ(field->displayText(), "#123456");
  expectShows(0x563412);
}

TEST_F(MaskedFieldsTest, AColourFromElsewhereRunsTheFocusedHandlerWithoutAnotherSync) {
  for (bool hex : {false, true}) {
    SCOPED_TRACE(hex ? "hex" : "web");
    MaskEdit* field = enter(hex, 3);
    m_form->SycnColorEdits(0xABCDEF);
    // The one sync is the call above; a handler that applied the colour again would make it 2.
    EXPECT_EQ(m_form->syncs, 1);
    expectShows(0xABCDEF);
    // The cursor returns from 3 to the first digit, which follows "0x" in one field and "#" in the
    // other.
    EXPECT_EQ(CursorOf(field), hex ? 2 : 1);
  }
  // The decimal field's handler, by contrast, re-applies the colour once more.
  m_form->SycnColorEdits(0);
  decimalField()->setFocus(Qt::MouseFocusReason);
  // Reset after the focus change, so that only the next call and the one its handler makes are
  // counted.
  m_form->syncs = 0;
  m_form->SycnColorEdits(0xABCDEF);
  EXPECT_EQ(m_form->syncs, 2);
  expectShows(0xABCDEF);
}

// Delete leaves a blank that the field's change handler fills with 0, so the text is complete when
// Tab asks to leave. The validation test below removes that handler to get the opposite result.
TEST_F(MaskedFieldsTest, LeavingAfterAnEditNeedsNoCheckAndMovesOn) {
  MaskEdit* field = enter(false, 3);
  QTest::keyClick(field, Qt::Key_Delete);
  QTest::keyClick(field, Qt::Key_Tab);
  EXPECT_TRUE(decimalField()->hasFocus());
}

class ValidationTest : public MaskedFieldsTest {
 protected:
  void SetUp() override {
    MaskedFieldsTest::SetUp();
    Application::instance()->setErrorBox(
        [this](const QString& text, const QString&) { m_boxes.push_back(text); });
  }
  void TearDown() override {
    // The recording callback captures this fixture, so it must be replaced before the fixture is
    // destroyed.
    Application::instance()->setErrorBox(ShowStandardErrorBox);
    MaskedFieldsTest::TearDown();
  }
  std::vector<QString> m_boxes;
};

TEST_F(ValidationTest, AFailedCheckOnLeavingShowsNoBoxAndKeepsTheFocus) {
  MaskEdit* field = enter(false, 3);
  // Without its handler nothing fills the blank that Delete leaves.
  QObject::disconnect(field, &MaskEdit::changed, m_form.get(), nullptr);
  QTest::keyClick(field, Qt::Key_Delete);
  // Stops the test here unless the blank is really there, since the checks below would otherwise
  // say nothing about a failed validation.
  ASSERT_EQ(field->displayText(), "#12 456");
  QTest::keyClick(field, Qt::Key_Tab);
  EXPECT_TRUE(field->hasFocus());
  EXPECT_EQ(CursorOf(field), 3);
  // Leaving by mouse must fail like leaving by Tab: the press neither takes the focus nor starts a
  // pick.
  QTest::mouseClick(control<QWidget>("btnColorPicker"), Qt::LeftButton);
  EXPECT_TRUE(field->hasFocus());
  EXPECT_FALSE(m_form->Picking());
  EXPECT_TRUE(m_boxes.empty());
}

}  // namespace
}  // namespace tintora::test

#include <QClipboard>
#include <QInputMethodEvent>
#include <QSignalSpy>

#include <functional>
#include <vector>

#include "tests/ui/form_fixture.h"
#include "tests/ui/key_steps.h"

namespace tintora::test {
namespace {

const Step kSelectAll = Press(Qt::Key_A, Qt::ControlModifier);
constexpr Qt::KeyboardModifiers kCtrlShift = Qt::ControlModifier | Qt::ShiftModifier;
const Step kCtrlShiftV = Press(Qt::Key_V, kCtrlShift);
// Past the end of any start text, which has at most 8 digits. It relies on the field stopping the
// caret at the end, so it can stand for a start position but not for an expected caret, which is
// compared exactly.
constexpr int kEnd = 99;

// The expected text serves twice: it is compared with the field and also parsed for the colour
// that the other controls must show.
struct DecimalCase {
  const char* name;
  ColorWord start;
  int caret;  // where the caret stands before the steps; kEnd for the end of the text
  std::vector<Step> steps;
  const char* text;
  int expectedCaret;
};

// The order in enter() matters: a colour written while the field has the focus puts the caret at
// 0, so the caret is set last.
class DecimalFieldTest : public FormFixture {
 protected:
  // The field shows `start` and has the focus with the caret at `caret`.
  void enter(ColorWord start, int caret) {
    m_form->SycnColorEdits(start);
    decimalField()->setFocus(Qt::MouseFocusReason);
    // A failure here leaves enter() but not the test that called it, which goes on with the caret
    // not placed.
    ASSERT_TRUE(decimalField()->hasFocus());
    decimalField()->setCaretPosition(caret);
  }
};

TEST_F(DecimalFieldTest, TypingAndPastingEndInTheCanonicalTextOfTheColour) {
  // The caret tells where the edit happened even if the text comes back unchanged. A 9 before
  // 16777215 makes 916777215, which is cut to the largest colour, 16777215, with the caret kept at
  // 1. An x before 255 makes x255, read as hexadecimal: 2*256 + 5*16 + 5 = 597. An x after the 2
  // makes 2x55, which is no number, so 255 stays.
  const DecimalCase cases[] = {
      {"5 at offset 0 of 0", 0, 0, {Type("5")}, "50", 1},
      {"5 at the end of 0", 0, kEnd, {Type("5")}, "5", 1},
      {"leading zero before 255", 255, 0, {Type("0")}, "255", 1},
      {"backspace to empty", 7, kEnd, {Press(Qt::Key_Backspace)}, "0", 1},
      {"backspace to empty, then 3", 7, kEnd, {Press(Qt::Key_Backspace), Type("3")}, "3", 1},
      {"select all, delete", 255, 0, {kSelectAll, Press(Qt::Key_Delete)}, "0", 1},
      {"select all, 7", 255, 0, {kSelectAll, Type("7")}, "7", 1},
      {"seven 9s", 0, kEnd, {Type("9999999")}, "9999999", 7},
      {"nine 9s", 0, kEnd, {Type("999999999")}, "16777215", 8},
      {"9 before 16777215", 16777215, 0, {Type("9")}, "16777215", 1},
      {"paste -5 over all", 255, 0, {kSelectAll, Paste("-5")}, "0", 1},
      {"paste $FF over all", 0, 0, {kSelectAll, Paste("$FF")}, "255", 3},
      {"paste 0x10 over all", 0, 0, {kSelectAll, Paste("0x10")}, "16", 2},
      {"paste blank 42", 0, 0, {kSelectAll, Paste(" 42")}, "42", 2},
      {"paste 42 blank", 255, 0, {kSelectAll, Paste("42 ")}, "255", 2},
      {"paste x at offset 0 of 255", 255, 0, {Paste("x")}, "597", 1},
      {"paste x at offset 1 of 255", 255, 1, {Paste("x")}, "255", 1},
      {"paste 12ab at the end of 255", 255, kEnd, {Paste("12ab")}, "255", 3},
      {"paste ten digits over all", 0, 0, {kSelectAll, Paste("1234567890")}, "16777215", 8},
      {"cut everything", 255, 0, {kSelectAll, Press(Qt::Key_X, Qt::ControlModifier)}, "0", 1},
      {"cut with shift+delete",
       255,
       0,
       {kSelectAll, Press(Qt::Key_Delete, Qt::ShiftModifier)},
       "0",
       1},
      {"paste with shift+insert",
       0,
       0,
       {kSelectAll, Paste("1"), kSelectAll, Press(Qt::Key_Insert, Qt::ShiftModifier)},
       "1",
       1},
      // Control characters act by their code, whichever key made them.
      {"ctrl+h is backspace", 255, kEnd, {Press(Qt::Key_H, Qt::ControlModifier)}, "25", 2},
      {"ctrl+shift+h is backspace", 255, 1, {Press(Qt::Key_H, kCtrlShift)}, "55", 0},
      {"ctrl+shift+v pastes", 0, 0, {kSelectAll, Paste("42"), kSelectAll, kCtrlShiftV}, "42", 2},
      {"ctrl+shift+x cuts", 255, 0, {kSelectAll, Press(Qt::Key_X, kCtrlShift)}, "0", 1},
  };
  for (const DecimalCase& c : cases) {
    SCOPED_TRACE(c.name);
    enter(c.start, c.caret);
    for (const Step& step : c.steps) step(decimalField());
    EXPECT_EQ(decimalField()->text(), c.text);
    EXPECT_EQ(decimalField()->caretPosition(), c.expectedCaret);
    // This also proves the second paste of the shift+insert case: the text is 1 already, and a key
    // that did nothing would leave it selected.
    EXPECT_FALSE(decimalField()->hasSelectedText());
    // The expected text must itself parse, or there is no colour to compare.
    expectShows(*ParseDecimalNotation(c.text));
  }
}

TEST_F(DecimalFieldTest, CutAndCopyFillTheClipboard) {
  enter(12345, 0);
  decimalField()->setSelection(1, 3);
  // Ctrl+Shift+C is the window's key for the swatch's menu; Ctrl+Insert copies as Ctrl+C does.
  QTest::keyClick(decimalField(), Qt::Key_Insert, Qt::ControlModifier);
  EXPECT_EQ(QGuiApplication::clipboard()->text(), "234");
  QGuiApplication::clipboard()->clear();
  QTest::keyClick(decimalField(), Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(QGuiApplication::clipboard()->text(), "234");
  QTest::keyClick(decimalField(), Qt::Key_X, Qt::ControlModifier);
  EXPECT_EQ(QGuiApplication::clipboard()->text(), "234");
  EXPECT_EQ(decimalField()->text(), "15");
  EXPECT_EQ(decimalField()->caretPosition(), 1);
  expectShows(15);
}

TEST_F(DecimalFieldTest, DiscardedKeysChangeNothing) {
  struct Key {
    const char* name;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
  };
  const Key keys[] = {
      {"letter", Qt::Key_A, Qt::NoModifier},
      {"blank", Qt::Key_Space, Qt::NoModifier},
      {"minus", Qt::Key_Minus, Qt::NoModifier},
      {"point", Qt::Key_Period, Qt::NoModifier},
      {"enter", Qt::Key_Return, Qt::NoModifier},
      {"escape", Qt::Key_Escape, Qt::NoModifier},
      {"undo", Qt::Key_Z, Qt::ControlModifier},
      {"redo", Qt::Key_Y, Qt::ControlModifier},
      {"dollar", Qt::Key_Dollar, Qt::NoModifier},
      {"ctrl+backspace", Qt::Key_Backspace, Qt::ControlModifier},
      // Alt with a key is an accelerator: no character, also for a digit.
      {"alt+5", Qt::Key_5, Qt::AltModifier},
      {"alt+shift+5", Qt::Key_5, Qt::AltModifier | Qt::ShiftModifier},
      {"ctrl+5", Qt::Key_5, Qt::ControlModifier},
  };
  enter(0, kEnd);
  QTest::keyClicks(decimalField(), "42");  // something an undo could take back
  ASSERT_EQ(decimalField()->text(), "42");
  // Created after the typing above, so that the changes made by 4 and 2 don't count.
  QSignalSpy changes(decimalField(), &PlainEdit::changed);
  for (const Key& k : keys) {
    SCOPED_TRACE(k.name);
    QTest::keyClick(decimalField(), k.key, k.modifiers);
    EXPECT_EQ(decimalField()->text(), "42");
    EXPECT_EQ(decimalField()->caretPosition(), 2);
  }
  // Comparing texts would miss a character that was inserted and then taken out again; the signal
  // count doesn't.
  EXPECT_EQ(changes.count(), 0);
  expectShows(42);
}

// What an input method commits goes through the key filter one character at a time, as typed.
TEST_F(DecimalFieldTest, InputMethodTextPassesTheKeyFilter) {
  const auto commit = [this](const char* text) {
    QInputMethodEvent event;
    // Read as UTF-8 so that the three bytes of the full-width case arrive as one character.
    event.setCommitString(QString::fromUtf8(text));
    QApplication::sendEvent(decimalField(), &event);
  };
  struct Case {
    const char* commit;
    ColorWord start;
    int caret;
    const char* text;
    int expectedCaret;
  };
  // A refused character leaves the caret alone and doesn't stop those after it: with 1a2 at the
  // end of 0, the 1 gives 01, rewritten to 1, the a is dropped and the 2 gives 12.
  const Case cases[] = {
      {"x", 255, 0, "255", 0},  // pasted, x255 would read as hexadecimal 597
      {"-", 5, 0, "5", 0},      // pasted, -5 would give 0
      {"7", 255, kEnd, "2557", 4},
      // As typed, 00 reads 0 with the caret after it, then 05 reads 5; at once, 050 would be 50.
      {"05", 0, 0, "5", 1},
      {"1a2", 0, kEnd, "12", 2},
      {"\xef\xbc\x97", 3, kEnd, "3", 1},  // a full-width 7 is no digit here
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.commit);
    enter(c.start, c.caret);
    commit(c.commit);
    EXPECT_EQ(decimalField()->text(), c.text);
    EXPECT_EQ(decimalField()->caretPosition(), c.expectedCaret);
    expectShows(*ParseDecimalNotation(c.text));
  }
}

// The rewrite signals a change of its own, which runs the handler again inside the first run. That
// inner run finds 42 already canonical and must write nothing, or the count would pass 2.
TEST_F(DecimalFieldTest, ALeadingZeroIsRewrittenOnceNested) {
  enter(42, 0);
  QSignalSpy changes(decimalField(), &PlainEdit::changed);
  QTest::keyClick(decimalField(), Qt::Key_0);
  // The typed 042, then the rewrite to 42 inside the handler; nothing more.
  EXPECT_EQ(changes.count(), 2);
  EXPECT_EQ(decimalField()->text(), "42");
  EXPECT_EQ(decimalField()->caretPosition(), 1);
}

TEST_F(DecimalFieldTest, TabbingInSelectsNothingAndKeepsTheCaret) {
  m_form->SycnColorEdits(12345);
  // The tab below starts from the web field, so that field must hold the focus in a newly shown
  // window and keep it when a colour is written. enter() won't do here, as it focuses the decimal
  // field itself.
  ASSERT_TRUE(webField()->hasFocus());
  decimalField()->setCaretPosition(2);
  QTest::keyClick(webField(), Qt::Key_Tab);
  ASSERT_TRUE(decimalField()->hasFocus());
  EXPECT_FALSE(decimalField()->hasSelectedText());
  EXPECT_EQ(decimalField()->caretPosition(), 2);
}

TEST_F(DecimalFieldTest, AColourFromElsewhereRewritesTheFieldWithTheCaretAtZero) {
  // Without the focus the handler leaves everything to the write.
  m_form->SycnColorEdits(0xABCDEF);
  EXPECT_FALSE(decimalField()->hasFocus());
  EXPECT_EQ(decimalField()->caretPosition(), 0);
  expectShows(0xABCDEF);

  // With the focus the handler runs on the written text and puts the caret at 0 again.
  enter(5, kEnd);
  // The caret stood at 1, after the 5, so the 0 expected next can only come from this write.
  m_form->SycnColorEdits(16777215);
  EXPECT_EQ(decimalField()->caretPosition(), 0);
  expectShows(16777215);
}

}  // namespace
}  // namespace tintora::test

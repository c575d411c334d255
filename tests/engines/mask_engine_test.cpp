// The masked field's engine on its own: every case starts from a field whose Text was just
// written, so the cursor sits on the first editable position, and counts what the hooks saw.
#include "ui/engines/mask_engine.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "ui/engines/edit_error.h"

namespace tintora {
namespace {

// Position 0 holds the literal "#", positions 1 to 6 can be edited and 7 is the end position
// behind the text. The doubled backslash is C++ escaping, so the mask itself contains one
// backslash before "#".
constexpr const char* kWebMask = "!\\#>AAAAAA;1; ";
// Two literals come first here, so the editable positions are 2 to 7 and the end is 8. Cases with
// this mask show that rules about literals don't depend on there being just one.
constexpr const char* kHexMask = "!\\0\\x>AAAAAA;1; ";

// Declared ahead because Steps takes a Field by reference while Field itself holds a Steps as its
// handler.
struct Field;
using Steps = std::function<void(Field&)>;

// An engine together with records of what its hooks reported. The hooks capture this, so a Field
// has to stay where it was built; a copy's engine would go on reporting to the first object.
struct Field {
  Field(const std::string& mask, const std::string& text) : engine(mask), lastGood(text) {
    // Written before the hooks are set, so this first write leaves no entry in caretsSeen and no
    // case has to allow for it.
    engine.setText(text);
    engine.setHooks({
        .changed =
            [this] {
              // Recorded before the handler runs, so the entry shows the caret as the engine left
              // it. When the handler writes text, the nested notification adds its entry after
              // this one: typing "g" on 3 under Canonicalize gives 4, then 0.
              caretsSeen.push_back(engine.caretPosition());
              if (handler) handler(*this);
            },
        .beep = [this] { ++beeps; },
        .writeClipboard = [this](const std::string& text) { copied = text; },
    });
  }

  MaskEngine engine;
  // Runs inside the change notification and may call back into the engine. While it is empty,
  // changes are only recorded.
  Steps handler;
  // What Canonicalize puts back when it refuses a text. It starts as the constructor's text, which
  // therefore has to be one that Canonicalize accepts.
  std::string lastGood;
  // One caret for each change notification since construction, or since a test last cleared it.
  // The length of the list thus tells how often the engine notified.
  std::vector<int> caretsSeen;
  int beeps = 0;
  // The text last handed to the clipboard hook; it stays empty when nothing was copied.
  std::string copied;
};

// Lower case is refused on purpose of the comparison with displayed text, in which the masks have
// already turned typed letters into upper case.
bool IsHexDigit(char c) { return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F'); }

// Behaves like the colour fields' change handlers: the first blank reads as 0; six hex digits
// are written back and the caret restored, anything else puts the last good text back with the
// caret one to the left.
void Canonicalize(Field& f) {
  // Read before any write, because setDisplayText moves the caret. After "g" typed on 3 the caret
  // is 4; the refusal below then sets 3, and the cursor ends on the refused position.
  const int caret = f.engine.caretPosition();
  std::string text = f.engine.displayText();
  const std::size_t blank = text.find(' ');
  // Only one blank is filled. Deleting two digits gives "#1  456", which becomes "#10 456"; the
  // blank left at position 3 is no hex digit, so the whole text is put back.
  if (blank != std::string::npos) text[blank] = '0';
  bool ok = true;
  // Starting at 1 skips the single literal of the web mask. With the hex mask the "x" at position
  // 1 would fail the check, so this handler fits web fields only.
  for (std::size_t i = 1; i < text.size(); ++i) ok = ok && IsHexDigit(text[i]);
  if (ok) {
    // Writing an equal text notifies nobody, and that ends the recursion. If a blank was filled,
    // the write calls this handler once more; the nested call finds complete digits and writes the
    // same text without effect.
    f.engine.setDisplayText(text);
    f.lastGood = text;
    // Needed after the write even when the text was accepted: a nested call has restored its own
    // caret, 0, and the operation in progress continues from the caret found here.
    f.engine.setCaretPosition(caret);
  } else {
    // lastGood consists of hex digits, so the nested call this write may cause takes the accepting
    // branch and does not revert again.
    f.engine.setDisplayText(f.lastGood);
    f.engine.setCaretPosition(caret - 1);
  }
}

// Leaves a plain caret with no selection, on a literal in both masks. Whether an operation follows
// that caret or ignores it then shows in the final selection.
void CaretToZero(Field& f) { f.engine.setCaretPosition(0); }

// Feeds the keys singly, as a keyboard would, so each one can notify or beep for itself. Typing
// "98" from position 1 notifies twice, with carets 2 and 3.
void Type(Field& f, std::u32string_view keys) {
  for (const char32_t c : keys) f.engine.typeChar(c);
}

// putCursor selects the character at the position, giving a selection of length 1, or 0 at the end
// position; setCaretPosition would leave a plain caret instead. Both arguments are captured by
// value because the returned steps run long after this call.
Steps CursorOn(int position, const Steps& then) {
  return [position, then](Field& f) {
    f.engine.putCursor(position);
    then(f);
  };
}

// Only the start position is given; later keys go wherever the engine moved the cursor. "789" on
// position 6 therefore changes one digit, since the cursor then stands at the end.
Steps TypeAt(int position, std::u32string keys) {
  return CursorOn(position, [keys](Field& f) { Type(f, keys); });
}

// Hands the clip over as one piece. The selected character is blanked first and the clip written
// afterwards, each with a notification at caret 0 if the text changed: "ff8040" on position 1
// gives two, while on the literal at 0 there is nothing to blank and only one follows.
Steps PasteAt(int position, std::u32string clip) {
  return CursorOn(position, [clip](Field& f) { f.engine.pasteText(clip); });
}

using E = MaskEngine;
using Operation = void (MaskEngine::*)();

// The cursor put on `position`, then the operations in order.
template <typename... Ops>
Steps Keys(int position, Ops... operations) {
  // The comma fold calls the operations from left to right, each on the state the one before it
  // left.
  return CursorOn(position, [=](Field& f) { ((f.engine.*operations)(), ...); });
}

// Positions 2 and 3 of the web field selected, as Shift+Right from position 2 leaves them.
template <typename Op>
Steps OnTwoAndThree(Op operation) {
  // The cursor on 2 is already a selection of one character, so a single extendRight makes it two
  // long.
  return Keys(2, &E::extendRight, operation);
}

// Appends one engine operation to finished steps, on the same field, so notifications of both
// parts land in one list. Typing "98" and then Escape gives carets 2, 3 and 0.
Steps Then(Steps first, Operation operation) {
  return [=](Field& f) {
    first(f);
    (f.engine.*operation)();
  };
}

// Enters the field with its whole text selected. Typing "9" afterwards first blanks the selection,
// with a notification at caret 7, and then enters the digit, at caret 2, which leaves "#9" and
// five blanks.
Steps WholeText(const Steps& then) {
  return [=](Field& f) {
    f.engine.enter(true);
    then(f);
  };
}

// Builds steps and types nothing yet; the overload taking a Field does the typing. No cursor is
// placed, so the keys act on whatever selection the preceding steps left.
Steps Type(std::u32string keys) {
  return [=](Field& f) { Type(f, keys); };
}

// Like PasteAt but without placing the cursor, for a paste over a selection made earlier.
Steps Paste(std::u32string clip) {
  return [=](Field& f) { f.engine.pasteText(clip); };
}

// Defined above the case tables, whose initializers copy it: objects at namespace scope in one
// source file are initialized in the order they are defined. The digits all differ, so a character
// in a wrong position shows up.
const std::string kWeb = "#123456";
const std::string kHex = "0x563412";

// One row of the edit tables. Members from copied onwards have defaults, so rows can stop early,
// but a row that names a mask must give copied first and a start text that fits the mask.
struct EditCase {
  std::string name;
  Steps steps;
  std::string display;
  // A length of 1 here means the cursor on one character, and 0 a caret without selection, as at
  // the end position.
  int selStart;
  int selLength;
  std::vector<int> caretsSeen;  // the caret at each change notification, in order
  int beeps;
  // The edit mark, which can be set although the text is unchanged: typing "5" on the literal
  // keeps "#123456" but counts as an edit.
  bool modified;
  std::string copied = "";
  std::string mask = kWebMask;
  std::string start = kWeb;
  Steps handler = nullptr;  // the change handler; none shows the field's own behaviour
};

// GoogleTest calls this to show a parameter in its messages, so a failing row appears by name.
void PrintTo(const EditCase& c, std::ostream* os) { *os << c.name; }

class MaskEngineEdit : public ::testing::TestWithParam<EditCase> {};

// Carets are compared as an ordered list, so a surplus notification fails the row even if the text
// is right. With 2 and 3 selected, typing "f" must notify at caret 4 for the deletion and at 3 for
// the letter, ending as "#1F 456" with the cursor on 3.
TEST_P(MaskEngineEdit, EndsWithTextCursorAndNotifications) {
  const EditCase& c = GetParam();
  Field f(c.mask, c.start);
  // Set before the steps run, so it sees each change they cause.
  f.handler = c.handler;
  c.steps(f);
  EXPECT_EQ(f.engine.displayText(), c.display);
  EXPECT_EQ(f.engine.selectionStart(), c.selStart);
  EXPECT_EQ(f.engine.selectionLength(), c.selLength);
  EXPECT_EQ(f.caretsSeen, c.caretsSeen);
  EXPECT_EQ(f.beeps, c.beeps);
  EXPECT_EQ(f.engine.isModified(), c.modified);
  EXPECT_EQ(f.copied, c.copied);
}

// GoogleTest accepts only letters, digits and underscores here and wants names unique within one
// instantiation. The same name may return in another table, as PasteWithHashOnFirstEditable does.
std::string CaseName(const ::testing::TestParamInfo<EditCase>& info) { return info.param.name; }

// clang-format off
// Columns: steps; then display text, selection start and length, carets seen by the change
// notifications, beeps, edit mark.
const std::vector<EditCase> kOwnBehaviour = {
    {"TypeLetterUpperCasedCursorToNext", TypeAt(3, U"a"), "#12A456", 4, 1, {4}, 0, true},
    {"TypeOnLastPositionGoesToEnd", TypeAt(6, U"7"), "#123457", 7, 0, {7}, 0, true},
    {"TypeAtEndEntersNothingSilently", TypeAt(6, U"789"), "#123457", 7, 0, {7}, 0, true},
    {"TypeMinusBeeps", TypeAt(3, U"-"), kWeb, 3, 1, {}, 1, false},
    {"TypeBlankBeeps", TypeAt(3, U" "), kWeb, 3, 1, {}, 1, false},
    {"TypeControlCharactersBeep", TypeAt(3, U"\x01\x1a"), kWeb, 3, 1, {}, 2, false},
    {"TypeOnLiteralKeepsLiteral", TypeAt(0, U"5"), kWeb, 1, 1, {1}, 0, true},
    {"TypeRefusedCharOnLiteralIsLostSilently", TypeAt(0, U"-"), kWeb, 1, 1, {1}, 0, true},
    {"TypeWithPlainCaretPutsCursorFirst",
     [](Field& f) { f.engine.setCaretPosition(3); Type(f, U"b"); },
     "#12B456", 4, 1, {4}, 0, true},
    {"BackspaceBlanksPrevious", Keys(3, &E::backspace), "#1 3456", 2, 1, {3}, 0, true},
    {"BackspaceOnFirstEditableDoesNothing", Keys(1, &E::backspace), kWeb, 1, 1, {}, 0, false},
    {"BackspaceOnLiteralBlanksFirstEditable", Keys(0, &E::backspace),
     "# 23456", 1, 1, {2}, 0, true},
    {"BackspaceAtEndBlanksLast", Keys(7, &E::backspace), "#12345 ", 6, 1, {7}, 0, true},
    {"DeleteBlanksUnderCursor", Keys(3, &E::deleteForward), "#12 456", 3, 1, {4}, 0, true},
    {"DeleteOnLiteralDoesNothing", Keys(0, &E::deleteForward), kWeb, 0, 1, {}, 0, false},
    {"DeleteAtEndDoesNothing", Keys(7, &E::deleteForward), kWeb, 7, 0, {}, 0, false},
    {"DeleteSelectionOneNotification", OnTwoAndThree(&E::deleteForward),
     "#1  456", 2, 1, {4}, 0, true},
    {"BackspaceSelectionActsAsDelete", OnTwoAndThree(&E::backspace),
     "#1  456", 2, 1, {4}, 0, true},
    {"DeleteSelectionKeepsLiteral", Keys(0, &E::extendRight, &E::extendRight, &E::deleteForward),
     "#  3456", 1, 1, {3}, 0, true},
    {"WholeTextSelectedThenTypeBlanksFirst", WholeText(Type(U"9")),
     "#9     ", 2, 1, {7, 2}, 0, true},
    {"SelectionThenTypeDeletesFirst",
     CursorOn(2, [](Field& f) { f.engine.extendRight(); Type(f, U"f"); }),
     "#1F 456", 3, 1, {4, 3}, 0, true},
    {"SelectionThenRefusedCharStillDeletes",
     CursorOn(2, [](Field& f) { f.engine.extendRight(); Type(f, U"-"); }),
     "#1  456", 2, 1, {4}, 1, true},
    {"PasteOnFirstEditable", PasteAt(1, U"ff8040"), "#FF8040", 7, 0, {0, 0}, 0, false},
    {"PasteWithHashOnFirstEditable", PasteAt(1, U"#FF8040"), "# FF804", 7, 0, {0, 0}, 0, false},
    {"PasteWithHashOnLiteral", PasteAt(0, U"#FF8040"), "#FF8040", 7, 0, {0}, 0, false},
    {"PasteWithoutHashOnLiteral", PasteAt(0, U"FF8040"), "#FF8040", 7, 0, {0}, 0, false},
    {"PasteShortKeepsRest", PasteAt(1, U"FF"), "#FF3456", 3, 1, {0, 0}, 0, false},
    {"PasteShortOverWholeText", WholeText(Paste(U"FF")), "#FF    ", 3, 1, {0, 0}, 0, false},
    {"PasteEmptyLeavesSelectionBlanked", PasteAt(3, U""), "#12 456", 3, 1, {0}, 0, false},
    {"PasteDropsWhatPassesTheEnd", PasteAt(5, U"abc"), "#1234AB", 7, 0, {0, 0}, 0, false},
    {"PasteRefusedCharLeavesBlank", PasteAt(1, U"1-2"), "#1 2456", 4, 1, {0, 0}, 0, false},
    {"CutCopiesThenDeletes", OnTwoAndThree(&E::cut), "#1  456", 2, 1, {4}, 0, true, "23"},
    {"CopyLeavesText", OnTwoAndThree(&E::copy), kWeb, 2, 2, {}, 0, false, "23"},
    {"CutOnLiteralOnlyCopies", Keys(0, &E::cut), kWeb, 0, 1, {}, 0, false, "#"},
    {"EscapeRestoresText", Then(TypeAt(1, U"98"), &E::escape), kWeb, 1, 1, {2, 3, 0}, 0, false},
    {"EscapeWithoutEditsDoesNothing", Keys(3, &E::escape), kWeb, 3, 1, {}, 0, false},
    {"EscapeAfterRetypingSameDigit", Then(TypeAt(1, U"1"), &E::escape), kWeb, 2, 1, {2}, 0, false},
    {"EscapeAfterPasteHasNothingToUndo", Then(PasteAt(1, U"ff"), &E::escape),
     "#FF3456", 3, 1, {0, 0}, 0, false},
    {"HexTypeOnFirstEditable", TypeAt(2, U"a"), "0xA63412", 3, 1, {3}, 0, true, "", kHexMask, kHex},
    {"HexBackspaceOnLiteralBlanksFirstEditable", Keys(1, &E::backspace),
     "0x 63412", 2, 1, {3}, 0, true, "", kHexMask, kHex},
    {"HexTypeOnFirstLiteral", TypeAt(0, U"7"), kHex, 2, 1, {1}, 0, true, "", kHexMask, kHex},
};
// clang-format on
INSTANTIATE_TEST_SUITE_P(OwnBehaviour, MaskEngineEdit, ::testing::ValuesIn(kOwnBehaviour),
                         CaseName);

// Sets the same handler in each row, replacing what the row held, so the tables below leave that
// column out. The rows come in by value and are changed in this copy.
std::vector<EditCase> WithHandler(const Steps& handler, std::vector<EditCase> cases) {
  for (EditCase& c : cases) c.handler = handler;
  return cases;
}

// clang-format off
// A handler that rewrites the text nests a second notification inside its own write (caret 0
// there), and the operation goes on from the caret the outer handler left last.
const std::vector<EditCase> kRewritingHandler = WithHandler(Canonicalize, {
    {"TypeDigitAccepted", TypeAt(3, U"a"), "#12A456", 4, 1, {4}, 0, true},
    {"TypeNonHexRevertsCursorStays", TypeAt(3, U"g"), kWeb, 3, 1, {4, 0}, 0, false},
    {"TypeOnLiteral", TypeAt(0, U"5"), kWeb, 1, 1, {1}, 0, true},
    {"TypeOnLastPosition", TypeAt(6, U"f"), "#12345F", 7, 0, {7}, 0, true},
    {"BackspaceBlankReadsAsZero", Keys(3, &E::backspace), "#103456", 2, 1, {3, 0}, 0, false},
    {"DeleteBlankReadsAsZero", Keys(3, &E::deleteForward), "#120456", 3, 1, {4, 0}, 0, false},
    {"DeleteSelectionReverts", OnTwoAndThree(&E::deleteForward), kWeb, 2, 1, {4, 0}, 0, false},
    {"WholeTextSelectedThenType", WholeText(Type(U"9")), "#923456", 2, 1, {7, 0, 2}, 0, true},
    {"PasteWithHashOnFirstEditable", PasteAt(1, U"#FF8040"),
     "#0FF804", 7, 0, {0, 0, 0, 0}, 0, false},
    {"PasteShortOverWholeTextReverts", WholeText(Paste(U"FF")), kWeb, 3, 1, {0, 0, 0, 0}, 0, false},
    {"EscapeAfterTyping", Then(TypeAt(1, U"98"), &E::escape), kWeb, 1, 1, {2, 3, 0}, 0, false},
    {"ProgramWriteRewritten", CursorOn(4, [](Field& f) { f.engine.setDisplayText("#12 456"); }),
     "#120456", 1, 1, {0, 0}, 0, false},
});

// A handler that only moves the caret to 0: each operation's own rule for the final cursor.
const std::vector<EditCase> kCaretToZeroHandler = WithHandler(CaretToZero, {
    {"TypeGoesToFirstEditable", TypeAt(3, U"a"), "#12A456", 1, 1, {4}, 0, true},
    {"BackspaceGoesToStart", Keys(3, &E::backspace), "#1 3456", 0, 1, {3}, 0, true},
    {"DeleteGoesToStart", Keys(3, &E::deleteForward), "#12 456", 0, 1, {4}, 0, true},
    {"DeleteSelectionIgnoresCaret", OnTwoAndThree(&E::deleteForward),
     "#1  456", 2, 1, {4}, 0, true},
    {"PasteIgnoresCaret", PasteAt(1, U"FF"), "#FF3456", 3, 1, {0, 0}, 0, false},
    {"ProgramWriteSkipsLiteral", CursorOn(5, [](Field& f) { f.engine.setDisplayText("0xABCDEF"); }),
     "0xABCDEF", 2, 1, {0}, 0, false, "", kHexMask, kHex},
});
// clang-format on
INSTANTIATE_TEST_SUITE_P(RewritingHandler, MaskEngineEdit, ::testing::ValuesIn(kRewritingHandler),
                         CaseName);
// Each table has its own instantiation of the one test body, and the prefix tells in a failure
// which handler was active.
INSTANTIATE_TEST_SUITE_P(CaretToZeroHandler, MaskEngineEdit,
                         ::testing::ValuesIn(kCaretToZeroHandler), CaseName);

// A row has no columns for text, beeps or notifications, because the test itself demands that the
// text stays and that no change is reported.
struct CursorCase {
  std::string name;
  Steps steps;
  int selStart;
  int selLength;
  std::string mask = kWebMask;
  std::string start = kWeb;
};

void PrintTo(const CursorCase& c, std::ostream* os) { *os << c.name; }

class MaskEngineCursor : public ::testing::TestWithParam<CursorCase> {};

// The caret is expected at the left end of the selection even when it was extended to the right:
// two extendRight from 3 select 3 to 5 and the caret reads 3.
TEST_P(MaskEngineCursor, MovesWithoutChangingText) {
  const CursorCase& c = GetParam();
  Field f(c.mask, c.start);
  // Taken from the engine and not from the row, so the comparison is with the text as fitted to
  // the mask.
  const std::string before = f.engine.displayText();
  c.steps(f);
  EXPECT_EQ(f.engine.selectionStart(), c.selStart);
  EXPECT_EQ(f.engine.selectionLength(), c.selLength);
  EXPECT_EQ(f.engine.caretPosition(), c.selStart);
  EXPECT_EQ(f.engine.displayText(), before);
  EXPECT_TRUE(f.caretsSeen.empty());
}

std::string CursorName(const ::testing::TestParamInfo<CursorCase>& info) { return info.param.name; }

// Turns a function on the engine into steps. It places no cursor, so a case starts on the first
// editable position unless it is wrapped in CursorOn, as the Shift+click case is.
Steps Call(const std::function<void(MaskEngine&)>& call) {
  return [=](Field& f) { call(f.engine); };
}

// clang-format off
// Columns: steps from the cursor on the given position; then selection start and length.
const std::vector<CursorCase> kCursorCases = {
    {"LeftToPreviousEditable", Keys(3, &E::moveLeft), 2, 1},
    {"LeftStaysOnFirstEditable", Keys(1, &E::moveLeft), 1, 1},
    {"LeftFromLiteralToFirstEditable", Keys(0, &E::moveLeft), 1, 1},
    {"LeftFromEndToLastEditable", Keys(7, &E::moveLeft), 6, 1},
    {"RightToNextEditable", Keys(3, &E::moveRight), 4, 1},
    {"RightFromLastEditableToEnd", Keys(6, &E::moveRight), 7, 0},
    {"RightAtEndStays", Keys(7, &E::moveRight), 7, 0},
    {"RightFromLiteral", Keys(0, &E::moveRight), 1, 1},
    {"RightSkipsLiterals", Keys(0, &E::moveRight), 2, 1, kHexMask, kHex},
    {"RightWithPlainCaretPutsCursorThere",
     Call([](MaskEngine& e) { e.setCaretPosition(4); e.moveRight(); }), 4, 1},
    {"HomeToFirstLiteral", Keys(4, &E::moveHome), 0, 1},
    {"EndToEndPosition", Keys(4, &E::moveEnd), 7, 0},
    {"ShiftRightExtends", Keys(3, &E::extendRight, &E::extendRight), 3, 3},
    {"ShiftLeftExtendsLeft", Keys(3, &E::extendLeft), 2, 2},
    {"ShiftLeftShrinksRightExtension", Keys(3, &E::extendRight, &E::extendRight, &E::extendLeft),
     3, 2},
    {"ShiftLeftFromEnd", Keys(7, &E::extendLeft, &E::extendLeft), 5, 2},
    {"ShiftRightStopsAtLastCharacter", Keys(6, &E::extendRight, &E::extendRight), 6, 1},
    {"ShiftLeftAfterStopAtLastCharacter", Keys(6, &E::extendRight, &E::extendLeft), 5, 2},
    {"ShiftHomeThroughCursor", Keys(3, &E::extendHome), 0, 4},
    {"ShiftEndFromCursor", Keys(3, &E::extendEnd), 3, 4},
    {"ShiftEndThenShiftLeft", Keys(3, &E::extendEnd, &E::extendLeft), 3, 3},
    {"LeftAfterShiftRightToMark", Keys(3, &E::extendRight, &E::moveLeft), 4, 1},
    {"LeftAfterShiftLeftToMark", Keys(3, &E::extendLeft, &E::moveLeft), 2, 1},
    {"LeftAfterShiftEndOneBeforeMark", Keys(3, &E::extendEnd, &E::moveLeft), 6, 1},
    {"RightAfterShiftHomeToMark", Keys(3, &E::extendHome, &E::moveRight), 0, 1},
    {"LeftAfterSelectAllKeepsMark", Keys(3, &E::selectAll, &E::moveLeft), 3, 1},
    {"CtrlRightOverWord", Keys(1, &E::wordRight), 7, 0},
    {"CtrlRightSkipsBlanks", Keys(1, &E::wordRight), 4, 1, kWebMask, "#12 456"},
    {"CtrlLeftByWords", Keys(7, &E::wordLeft), 1, 1},
    {"CtrlLeftOverPrefix", Keys(7, &E::wordLeft, &E::wordLeft), 0, 1},
    {"SetCaretClampsHigh", Call([](MaskEngine& e) { e.setCaretPosition(99); }), 7, 0},
    {"SetCaretClampsLow", Call([](MaskEngine& e) { e.setCaretPosition(-3); }), 0, 0},
    {"SetCaretDropsSelection", Call([](MaskEngine& e) { e.setCaretPosition(4); }), 4, 0},
    {"ClickPutsCursor", Call([](MaskEngine& e) { e.mousePress(4, false); }), 4, 1},
    {"ClickPastTextToEnd", Call([](MaskEngine& e) { e.mousePress(9, false); }), 7, 0},
    {"DragRightSelects", Call([](MaskEngine& e) { e.mousePress(2, false); e.mouseDrag(5); }), 2, 3},
    {"LeftAfterDragRightToLastSelected",
     Call([](MaskEngine& e) { e.mousePress(2, false); e.mouseDrag(5); e.moveLeft(); }), 4, 1},
    {"LeftAfterDragLeftToCharBeforeClick",
     Call([](MaskEngine& e) { e.mousePress(5, false); e.mouseDrag(2); e.moveLeft(); }), 4, 1},
    {"DragBackToOriginIsCursor",
     Call([](MaskEngine& e) { e.mousePress(2, false); e.mouseDrag(5); e.mouseDrag(2); }), 2, 1},
    {"ShiftClickExtendsFromCursor", CursorOn(2, Call([](MaskEngine& e) { e.mousePress(5, true); })),
     2, 3},
    {"DoubleClickSelectsDigits", Call([](MaskEngine& e) { e.selectWordAt(3); }), 1, 6},
    {"DoubleClickOnPrefix", Call([](MaskEngine& e) { e.selectWordAt(0); }), 0, 1},
};
// clang-format on
INSTANTIATE_TEST_SUITE_P(Keys, MaskEngineCursor, ::testing::ValuesIn(kCursorCases), CursorName);

// display is the expected text after setText, with literals and blanks included.
struct FitCase {
  std::string mask;
  std::string text;
  std::string display;
};

void PrintTo(const FitCase& c, std::ostream* os) { *os << c.mask << " <- " << c.text; }

class MaskEngineFit : public ::testing::TestWithParam<FitCase> {};

// With "!" a section is cut and filled at its left: the eight digits of "0x00ABCDEF" lose the
// leading two, and "0x1234" becomes "0x  1234". text() must return the same string as
// displayText(), blanks too.
TEST_P(MaskEngineFit, WritingTextFitsToMask) {
  const FitCase& c = GetParam();
  MaskEngine engine(c.mask);
  engine.setText(c.text);
  EXPECT_EQ(engine.displayText(), c.display);
  EXPECT_EQ(engine.text(), c.display);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Texts, MaskEngineFit, ::testing::Values(
    FitCase{kHexMask, "0x00ABCDEF", "0xABCDEF"},
    FitCase{kHexMask, "0x00000000", "0x000000"},
    FitCase{kHexMask, "0x1234", "0x  1234"},
    FitCase{kHexMask, "0xabcdef", "0xABCDEF"},
    FitCase{kHexMask, "", "0x      "},
    FitCase{kWebMask, "#000000", "#000000"},
    FitCase{kWebMask, "#1234567", "#234567"},
    // A missing literal is taken as standing after all the text.
    FitCase{kWebMask, "123456", "#      "},
    // Without "!" a section is cut and filled at its right.
    FitCase{"\\#>AAAA;1; ", "#12345", "#1234"},
    FitCase{"\\#>AAAA;1; ", "#12", "#12  "},
    FitCase{"\\#>AAAA;1;_", "#12", "#12__"}));
// clang-format on

class MaskEngineWrite : public ::testing::Test {
 protected:
  // GoogleTest builds a new fixture for each test, so edits, handlers and recorded carets don't
  // carry over.
  Field m_field{kWebMask, kWeb};
};

// The write notifies while the caret is at 0. As that is the literal, the cursor then settles on
// 1, the first editable position.
TEST_F(MaskEngineWrite, DifferentTextReplacesWholeAndSettlesCursor) {
  TypeAt(4, U"9")(m_field);
  ASSERT_TRUE(m_field.engine.isModified());
  // Drops the caret recorded for the typed "9", leaving only the notifications of the write.
  m_field.caretsSeen.clear();
  m_field.engine.setDisplayText("#ABCDEF");
  EXPECT_EQ(m_field.caretsSeen, std::vector<int>{0});
  EXPECT_EQ(m_field.engine.displayText(), "#ABCDEF");
  EXPECT_EQ(m_field.engine.restoreText(), "#ABCDEF");
  EXPECT_FALSE(m_field.engine.isModified());
  EXPECT_EQ(m_field.engine.selectionStart(), 1);
  EXPECT_EQ(m_field.engine.selectionLength(), 1);
}

TEST_F(MaskEngineWrite, EqualTextChangesNothing) {
  TypeAt(4, U"4")(m_field);  // the same digit: edited, text unchanged
  m_field.caretsSeen.clear();
  m_field.engine.setDisplayText(kWeb);
  // Eight digits lose their leading two zeros when fitted, which gives the text already shown. The
  // comparison is thus made after fitting, and the edit mark and cursor stay as they were.
  m_field.engine.setText("#00123456");
  EXPECT_TRUE(m_field.caretsSeen.empty());
  EXPECT_TRUE(m_field.engine.isModified());
  EXPECT_EQ(m_field.engine.selectionStart(), 5);
  EXPECT_EQ(m_field.engine.selectionLength(), 1);
}

// The caret the handler leaves is a plain one; the write turns it into a cursor of length 1
// because position 4 can be edited.
TEST_F(MaskEngineWrite, HandlerCaretOnEditableBecomesCursor) {
  m_field.handler = [](Field& g) { g.engine.setCaretPosition(4); };
  m_field.engine.setDisplayText("#ABCDEF");
  EXPECT_EQ(m_field.engine.selectionStart(), 4);
  EXPECT_EQ(m_field.engine.selectionLength(), 1);
}

// setDisplayText takes characters position by position and doesn't align them from the right as
// setText does. "x" meets the literal and is dropped, "-" is refused and leaves a blank, and what
// follows the "6" passes the end.
TEST_F(MaskEngineWrite, ProgramTextKeepsMaskShape) {
  m_field.engine.setDisplayText("x12-4567890");
  EXPECT_EQ(m_field.engine.displayText(), "#12 456");
  // A blank, or no character at all, where a literal stands leaves the literal.
  m_field.engine.setDisplayText(" 12");
  EXPECT_EQ(m_field.engine.displayText(), "#12    ");
  m_field.engine.setDisplayText("");
  EXPECT_EQ(m_field.engine.displayText(), "#      ");
  MaskEngine hex(kHexMask);
  // The two blanks stand on the literals and leave them; A and B land on positions 2 and 3.
  hex.setDisplayText("  AB");
  EXPECT_EQ(hex.displayText(), "0xAB    ");
}

// Backspace blanks position 2 and the handler writes "#103456" during the notification. That write
// becomes the restore text, so Escape afterwards finds nothing to undo and doesn't go back to
// "#123456".
TEST_F(MaskEngineWrite, RestoreTextFollowsNestedRewrite) {
  m_field.handler = Canonicalize;
  Keys(3, &E::backspace)(m_field);
  EXPECT_EQ(m_field.engine.restoreText(), "#103456");
  m_field.engine.escape();
  EXPECT_EQ(m_field.engine.displayText(), "#103456");
}

// Entering makes "#1BCDEF" the new restore text. Escape then takes back only the "2" typed later,
// not the "1" typed before entering.
TEST_F(MaskEngineWrite, EnteringTakesRestoreText) {
  m_field.engine.setDisplayText("#ABCDEF");
  TypeAt(1, U"1")(m_field);
  m_field.engine.enter(false);
  TypeAt(2, U"2")(m_field);
  m_field.engine.escape();
  EXPECT_EQ(m_field.engine.displayText(), "#1BCDEF");
}

class MaskEngineValidate : public ::testing::Test {
 protected:
  Field m_field{kWebMask, kWeb};
  int m_reclaims = 0;
  // Passed to validate(), which calls it when it refuses the text; here it only counts the calls.
  std::function<void()> m_reclaim = [this] { ++m_reclaims; };
};

TEST_F(MaskEngineValidate, BlankAfterEditBeepsReclaimsAndThrows) {
  Keys(5, &E::deleteForward)(m_field);
  Keys(3, &E::backspace)(m_field);
  // Moves the cursor away from both blanks, so the selection checked below can only have been
  // placed by validate().
  m_field.engine.moveEnd();
  // Caught by hand so that the message can be compared; FAIL ends the test if validate() returns
  // normally.
  try {
    m_field.engine.validate(m_reclaim);
    FAIL() << "no EDBEditError";
  } catch (const EDBEditError& error) {
    EXPECT_STREQ(error.what(), "Invalid input value.  Use escape key to abandon changes");
  }
  EXPECT_EQ(m_field.beeps, 1);
  EXPECT_EQ(m_reclaims, 1);
  EXPECT_EQ(m_field.engine.selectionStart(), 2);  // the first of the two blanks
  EXPECT_EQ(m_field.engine.selectionLength(), 1);
  EXPECT_EQ(m_field.engine.displayText(), "#1 34 6");
  EXPECT_EQ(m_field.engine.restoreText(), kWeb);
  // Still edited: the next attempt to leave fails again, and Escape still works.
  EXPECT_THROW(m_field.engine.validate(m_reclaim), EDBEditError);
  // The failed attempts have not replaced the restore text, so both edits are undone at once.
  m_field.engine.escape();
  EXPECT_EQ(m_field.engine.displayText(), kWeb);
}

// The two digits go to the right end and leave four blanks. Without an edit by the user validate()
// lets them pass, so a program can show an incomplete value.
TEST_F(MaskEngineValidate, BlanksWrittenByProgramPass) {
  m_field.engine.setText("#12");
  ASSERT_EQ(m_field.engine.displayText(), "#    12");
  EXPECT_NO_THROW(m_field.engine.validate(m_reclaim));
  EXPECT_EQ(m_field.beeps, 0);
  EXPECT_EQ(m_reclaims, 0);
}

// The text is now "#1AB456" without blanks. A passing validate() also leaves the cursor where
// typing put it, on 4.
TEST_F(MaskEngineValidate, CompleteEditPasses) {
  TypeAt(2, U"ab")(m_field);
  EXPECT_NO_THROW(m_field.engine.validate(m_reclaim));
  EXPECT_EQ(m_field.beeps, 0);
  EXPECT_EQ(m_field.engine.selectionStart(), 4);
}

TEST(MaskEngineMask, LayoutOfBothMasks) {
  MaskEngine web(kWebMask);
  MaskEngine hex(kHexMask);
  EXPECT_EQ(web.endPosition(), 7);
  EXPECT_EQ(hex.endPosition(), 8);
  EXPECT_EQ(web.displayText(), "#      ");
  EXPECT_EQ(hex.displayText(), "0x      ");
  EXPECT_TRUE(hex.isLiteral(1));
  EXPECT_TRUE(hex.isEditable(2));
  EXPECT_EQ(hex.nextEditableAtOrAfter(0), 2);
  // With nothing editable to the left, the answer is the first editable position itself. The
  // cursor keys show the same rule: moveLeft on that position stays there.
  EXPECT_EQ(hex.previousEditableBefore(2), 2);
  EXPECT_EQ(web.blankChar(), ' ');
}

// An engine without a mask accepts text, and setting the mask later fits it by the same rule as
// setText: eight zeros are cut to six.
TEST(MaskEngineMask, TextWrittenBeforeMaskIsFitted) {
  MaskEngine engine;
  engine.setText("0x00000000");
  engine.setEditMask(kHexMask);
  EXPECT_EQ(engine.displayText(), "0x000000");
}

}  // namespace
}  // namespace tintora

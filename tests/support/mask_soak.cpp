/*
 * Drives a mask engine through operations picked by a Choices source and checks its visible state
 * after each. step() picks one operation, runs it and calls check(), which keeps the first
 * violation found. The engine can call back into changed() during an operation; that checks the
 * state too and may write to the engine again, nested. The expected literals and blank are read
 * from the mask text here, so that a misreading in the engine doesn't hide itself. Runs repeat
 * exactly when the choices do, so the order in which choices are drawn matters.
 */
#include "tests/support/mask_soak.h"

#include <exception>

#include "ui/engines/edit_error.h"

namespace tintora::test {

namespace {

// The literal of each position of the masks in use, '\0' for an editable one: a mask read as
// plainly as possible, apart from the engine's own reading.
std::string Literals(std::string_view editMask) {
  // The part before the first ';' is read. '!' and '>' take up no position, and a backslash makes
  // the next character a literal: "!>\#AA;1;_" gives '#' and two '\0', a length of 3. A backslash
  // at the very end stands for itself.
  std::string literals;
  const std::string_view body = editMask.substr(0, editMask.find(';'));
  for (std::size_t i = 0; i < body.size(); ++i) {
    const char c = body[i];
    if (c == '!' || c == '>') continue;
    if (c == '\\' && i + 1 < body.size()) {
      literals += body[++i];
    } else {
      literals += c == 'A' ? '\0' : c;
    }
  }
  return literals;
}

// The blank is the character after the last ';', or '_' when there is no ';' or nothing follows
// it.
char BlankOf(std::string_view editMask) {
  const std::size_t last = editMask.rfind(';');
  return last != std::string_view::npos && last + 1 < editMask.size() ? editMask[last + 1] : '_';
}

std::string Quoted(std::string_view text) {
  std::string quoted = "\"";
  for (const char c : text) {
    // Without the cast, a byte from 0x80 up could be negative and index outside the digit string.
    // 0xE9 splits into 14 and 9 and is written as \xe9.
    const auto u = static_cast<unsigned char>(c);
    if (u >= 0x20 && u < 0x7f) {
      quoted += c;
    } else {
      quoted += "\\x" + std::string(1, "0123456789abcdef"[u >> 4]) + "0123456789abcdef"[u & 15];
    }
  }
  return quoted + "\"";
}

std::string Utf8Escaped(const std::u32string& text) {
  std::string out;
  for (const char32_t c : text) {
    // Control characters pass through as they are, because Quoted() escapes them afterwards.
    out += c < 0x80 ? std::string(1, static_cast<char>(c)) : "\\u{" + std::to_string(c) + "}";
  }
  return Quoted(out);
}

}  // namespace

// A choice among at most one value uses no byte, one among up to 256 uses one, and a larger one
// takes two, high byte first, if they are there. Byte 30 with n = 24 gives 6. Once the bytes are
// used up every answer is 0, which makes every oneIn() true.
int ByteChoices::below(int n) {
  if (n <= 1 || exhausted()) return 0;
  unsigned value = static_cast<unsigned char>(m_bytes[m_at++]);
  if (n > 256 && !exhausted()) value = value << 8 | static_cast<unsigned char>(m_bytes[m_at++]);
  return static_cast<int>(value % static_cast<unsigned>(n));
}

std::string MaskInvariantViolation(const MaskEngine& engine, std::string_view editMask) {
  const std::string literals = Literals(editMask);
  const char blank = BlankOf(editMask);
  const std::string& text = engine.displayText();
  const int end = static_cast<int>(literals.size());
  // The length has to be settled first: the loop below indexes the text by the mask's positions.
  if (static_cast<int>(text.size()) != end || engine.endPosition() != end) {
    return "display text " + Quoted(text) + " is not " + std::to_string(end) + " long";
  }
  for (int i = 0; i < end; ++i) {
    const char c = text[i];
    const char literal = literals[i];
    // Lower-case letters don't fit an editable position, even though the soak types them.
    const bool fits = literal != '\0'
                          ? c == literal
                          : (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == blank;
    if (!fits)
      return "position " + std::to_string(i) + " of " + Quoted(text) + " holds " + Quoted({&c, 1});
  }
  const int start = engine.selectionStart();
  const int length = engine.selectionLength();
  // An empty selection at the very end is allowed: start may equal end when length is 0.
  if (start < 0 || length < 0 || start + length > end) {
    return "selection " + std::to_string(start) + "+" + std::to_string(length) + " outside " +
           Quoted(text);
  }
  return {};
}

MaskSoak::MaskSoak(std::string_view editMask, Choices& choices)
    : m_choices(choices), m_engine(editMask) {
  // The hooks are set in the body, when all members are built, and they hold this, so the object
  // must stay at its address while the engine can call them.
  m_engine.setHooks({
      .changed = [this] { changed(); },
      .beep = [] {},
      .writeClipboard =
          [this](const std::string& text) { m_clipboard.assign(text.begin(), text.end()); },
  });
  m_engine.enter(true);
  check("start");
}

void MaskSoak::check(std::string_view where) {
  // Later violations are often consequences of the first, so only the first is kept.
  if (!m_violation.empty()) return;
  std::string problem = MaskInvariantViolation(m_engine, m_engine.editMask());
  if (!problem.empty()) m_violation = std::string(where) + ": " + problem;
}

// A handler of the change notification, as the window's are: it reads the state, and may write
// the display text or Text and set the caret, which notifies again, nested.
void MaskSoak::changed() {
  ++m_notifications;
  // The state is checked before the handler writes anything, so a violation here belongs to the
  // engine's own change and not to the writes below.
  check("in a change notification");
  // The depth limit is what ends the nesting with ByteChoices: after its last byte oneIn(3) is
  // always true, and each write could notify again. With the limit, handlers write at depths 0, 1
  // and 2 only.
  if (m_depth >= 3 || !m_choices.oneIn(3)) return;
  ++m_depth;
  switch (m_choices.below(4)) {
    case 0:
      m_engine.setDisplayText(randomBytes(12));
      break;
    case 1:
      m_engine.setText(randomBytes(12));
      break;
    case 2:
      m_engine.setCaretPosition(randomOffset());
      break;
    default:
      m_engine.setDisplayText(m_engine.restoreText());
      m_engine.setCaretPosition(randomOffset());
      break;
  }
  --m_depth;
}

char32_t MaskSoak::randomChar() {
  static constexpr char32_t kSpecial[] = {
      U'#',    U'x',    U'X',    U'0',    U' ',    U'-',      U'$',          U'\t', U'\x01',
      U'\x1a', U'\x7f', U'\xe9', U'\xff', U'\xdf', U'\uff17', U'\U0001F600', U'\0', U'_'};
  // A third of the characters come from the awkward set: signs, control characters, a zero, and
  // characters outside ASCII or the 16-bit range.
  if (m_choices.oneIn(3)) return kSpecial[m_choices.below(static_cast<int>(std::size(kSpecial)))];
  static constexpr std::u32string_view kCommon = U"0123456789abcdefABCDEFghzGHZ";
  return kCommon[static_cast<std::size_t>(m_choices.below(static_cast<int>(kCommon.size())))];
}

std::u32string MaskSoak::randomText(int maxLength) {
  std::u32string text(static_cast<std::size_t>(m_choices.below(maxLength + 1)), U' ');
  for (char32_t& c : text) c = randomChar();
  return text;
}

std::string MaskSoak::randomBytes(int maxLength) {
  std::string text;
  // Half of the texts have no prefix, a quarter start with "#" and a quarter with "0x". The prefix
  // is not counted in maxLength, so 12 can yield 14 bytes.
  if (m_choices.oneIn(2)) text = m_choices.oneIn(2) ? "#" : "0x";
  const int length = m_choices.below(maxLength + 1);
  for (int i = 0; i < length; ++i) {
    const char32_t c = randomChar();
    // A character that doesn't fit in one byte is swapped for a random byte, so the result need
    // not be valid UTF-8.
    text += static_cast<char>(c < 0x100 ? c : m_choices.below(256));
  }
  return text;
}

// Offsets run from -3 to 3 past the end, so out-of-range positions are tried as well. With an end
// of 7, below(14) gives 0 to 13 and the result is -3 to 10.
int MaskSoak::randomOffset() { return m_choices.below(m_engine.endPosition() + 7) - 3; }

std::string MaskSoak::step() {
  std::string what;
  // Operations with several case labels come up more often: typing has 3 chances in 24.
  // Renumbering the cases changes what a given seed or byte string replays.
  switch (m_choices.below(24)) {
    case 0:
    case 1:
    case 2: {
      const char32_t c = randomChar();
      what = "type U+" + std::to_string(c);
      m_engine.typeChar(c);
      break;
    }
    case 3:
      what = "backspace";
      m_engine.backspace();
      break;
    case 4:
      what = "delete";
      m_engine.deleteForward();
      break;
    case 5:
      what = "cut";
      m_engine.cut();
      break;
    case 6:
      what = "copy";
      m_engine.copy();
      break;
    case 7:
      // One paste in twenty may be up to 2000 characters long; the report shows just the first 40.
      m_clipboard = randomText(m_choices.oneIn(20) ? 2000 : 12);
      what = "paste " + Utf8Escaped(m_clipboard.substr(0, 40));
      m_engine.pasteText(m_clipboard);
      break;
    case 8:
      what = "paste the clipboard as it is";
      m_engine.pasteText(m_clipboard);
      break;
    case 9:
      what = "escape";
      m_engine.escape();
      break;
    case 10: {
      static constexpr void (MaskEngine::*kMoves[])() = {
          &MaskEngine::moveLeft,   &MaskEngine::moveRight,  &MaskEngine::moveHome,
          &MaskEngine::moveEnd,    &MaskEngine::extendLeft, &MaskEngine::extendRight,
          &MaskEngine::extendHome, &MaskEngine::extendEnd,  &MaskEngine::wordLeft,
          &MaskEngine::wordRight,  &MaskEngine::selectAll};
      // The report gives the index into kMoves, so "move 4" is extendLeft.
      const int move = m_choices.below(static_cast<int>(std::size(kMoves)));
      what = "move " + std::to_string(move);
      (m_engine.*kMoves[move])();
      break;
    }
    case 11:
    case 12: {
      const int offset = randomOffset();
      const bool extend = m_choices.oneIn(3);
      what = "mouse press at " + std::to_string(offset) + (extend ? " with shift" : "");
      m_engine.mousePress(offset, extend);
      break;
    }
    case 13: {
      const int offset = randomOffset();
      what = "mouse drag to " + std::to_string(offset);
      m_engine.mouseDrag(offset);
      break;
    }
    case 14: {
      const int offset = randomOffset();
      what = "double click at " + std::to_string(offset);
      m_engine.selectWordAt(offset);
      break;
    }
    case 15:
    case 16: {
      const std::string text = randomBytes(m_choices.oneIn(10) ? 40 : 10);
      what = "write Text " + Quoted(text);
      m_engine.setText(text);
      break;
    }
    case 17: {
      const std::string text = randomBytes(10);
      what = "write the display text " + Quoted(text);
      m_engine.setDisplayText(text);
      break;
    }
    case 18: {
      const int offset = randomOffset();
      what = "set the caret to " + std::to_string(offset);
      m_engine.setCaretPosition(offset);
      break;
    }
    case 19: {
      const int offset = randomOffset();
      what = "put the cursor on " + std::to_string(offset);
      m_engine.putCursor(offset);
      break;
    }
    case 20: {
      const bool selectAll = m_choices.oneIn(2);
      what = selectAll ? "enter from the keyboard" : "enter with a click";
      m_engine.enter(selectAll);
      break;
    }
    case 21:
      what = "validate";
      try {
        m_engine.validate();
      } catch (const EDBEditError&) {
        // A refusal is a legitimate outcome and is noted in the report; the state must still hold
        // afterwards. Exceptions of other types leave step().
        what += " (refused)";
      }
      break;
    // Choices 22 and 23 paste fresh text without touching m_clipboard, unlike case 7.
    default: {
      const std::u32string text = randomText(10);
      what = "paste text " + Utf8Escaped(text);
      m_engine.pasteText(text);
      break;
    }
  }
  check("after " + what);
  return what;
}

}  // namespace tintora::test

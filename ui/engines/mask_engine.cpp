/*
 * Edits a fixed-length text under a mask: each position is either a literal or an editable place
 * that holds a letter, a digit or the blank. Program writes go through setDisplayText, while
 * keystrokes change single positions in place; both then run the change hook. That hook may write
 * again or move the caret, so the editing methods set the selection before notify() and read it
 * afresh afterwards. The caret is normally a one-character selection, and m_mark remembers where
 * it last stood so that Left and Right can collapse a longer selection.
 */
#include "ui/engines/mask_engine.h"

#include <algorithm>
#include <utility>

#include "ui/engines/edit_error.h"

namespace tintora {

namespace {

bool IsLetterOrDigit(char32_t c) {
  return (c >= U'0' && c <= U'9') || (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z');
}

char ToUpper(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

}  // namespace

MaskEngine::MaskEngine() = default;

MaskEngine::MaskEngine(std::string_view editMask, Hooks hooks) {
  // The initial blank text is no change anyone listens for.
  setEditMask(editMask);
  // setDisplayText returns early when the text comes out unchanged, so the restore text is set
  // here as well.
  m_restore = m_display;
  m_hooks = std::move(hooks);
}

void MaskEngine::setHooks(Hooks hooks) { m_hooks = std::move(hooks); }

void MaskEngine::setEditMask(std::string_view editMask) {
  // A layout description may set the text before the mask; that text is fitted now.
  const std::string previous = m_display;
  // Comes first, because fitText and conformedText read the new slots and blank.
  parseMask(editMask);
  setDisplayText(hasMask() ? fitText(previous) : previous);
}

// Splits the mask into slots up to the first unescaped ';', then takes the blank from the third
// section. For ">AA\;A;0;#" the slots are two upper-case places, the literal ';' and a third
// upper-case place, and the blank is '#'. A '>' affects only the places after it, and with no
// third section the blank stays '_'.
void MaskEngine::parseMask(std::string_view editMask) {
  m_editMask = std::string(editMask);
  m_slots.clear();
  m_reverse = false;
  m_blank = '_';
  bool upper = false;
  std::size_t i = 0;
  for (; i < editMask.size() && editMask[i] != ';'; ++i) {
    const char c = editMask[i];
    if (c == '\\') {
      // The escaped character is consumed here, so an escaped ';' does not end the loop; a lone
      // backslash at the end adds nothing.
      if (i + 1 < editMask.size()) m_slots.push_back({false, false, editMask[++i]});
    } else if (c == '!') {
      m_reverse = true;
    } else if (c == '>') {
      upper = true;
    } else if (c == 'A') {
      m_slots.push_back({true, upper, '\0'});
    } else {
      m_slots.push_back({false, false, c});
    }
  }
  // Skip the save flag: the masks in use all keep their literals.
  const std::size_t blankSection = editMask.find(';', i + 1);
  if (i < editMask.size() && blankSection != std::string_view::npos &&
      blankSection + 1 < editMask.size()) {
    m_blank = editMask[blankSection + 1];
  }
}

int MaskEngine::endPosition() const {
  return static_cast<int>(hasMask() ? m_slots.size() : m_display.size());
}

// Not the opposite of isEditable: at the end position and outside the mask both are false.
bool MaskEngine::isLiteral(int position) const {
  return position >= 0 && position < static_cast<int>(m_slots.size()) &&
         !m_slots[position].editable;
}

bool MaskEngine::isEditable(int position) const {
  return position >= 0 && position < static_cast<int>(m_slots.size()) && m_slots[position].editable;
}

int MaskEngine::nextEditableAtOrAfter(int offset) const {
  const int end = endPosition();
  for (int i = std::max(offset, 0); i < end; ++i) {
    if (isEditable(i)) return i;
  }
  return end;
}

// With nothing editable before offset, this gives the first editable position, or 0 if there is
// none. backspace() relies on that: getting its own position back means there is nothing to erase.
int MaskEngine::previousEditableBefore(int offset) const {
  for (int i = std::min(offset, endPosition()) - 1; i >= 0; --i) {
    if (isEditable(i)) return i;
  }
  const int first = nextEditableAtOrAfter(0);
  return first < endPosition() ? first : 0;
}

int MaskEngine::firstBlankPosition() const {
  for (int i = 0; i < endPosition(); ++i) {
    if (isEditable(i) && m_display[i] == m_blank) return i;
  }
  return -1;
}

std::string MaskEngine::selectedText() const { return m_display.substr(m_selStart, m_selLength); }

bool MaskEngine::accepts(char32_t c) const { return IsLetterOrDigit(c); }

// The position must be a valid slot; it is not checked here.
char MaskEngine::conformed(int position, char32_t c) const {
  const Slot& slot = m_slots[position];
  if (!slot.editable) return slot.literal;
  if (!accepts(c)) return m_blank;
  // Loses nothing, since accepts() lets through ASCII letters and digits only.
  const char ascii = static_cast<char>(c);
  return slot.upper ? ToUpper(ascii) : ascii;
}

// Matches text to slots by index, unlike fitText: under "AA-AA", "12345" becomes "12-45", the 3
// falling on the literal. Extra characters are dropped and missing ones become blanks.
std::string MaskEngine::conformedText(std::string_view text) const {
  if (!hasMask()) return std::string(text);
  // A literal position always holds its literal, an editable one a letter, a digit or a blank,
  // whatever the program writes.
  std::string result(m_slots.size(), m_blank);
  for (int i = 0; i < endPosition(); ++i) {
    const char32_t c =
        i < static_cast<int>(text.size()) ? static_cast<unsigned char>(text[i]) : U' ';
    // Tested before conformed(), which would turn a blank that is a lower-case letter into upper
    // case on an upper-case place.
    const bool blank = m_slots[i].editable && c == static_cast<unsigned char>(m_blank);
    result[i] = blank ? m_blank : conformed(i, c);
  }
  return result;
}

// Gives exactly `positions` characters. For two positions, "123" becomes "12" and "5" becomes "5
// "; with a reversed mask they become "23" and " 5".
std::string MaskEngine::fitSection(std::string_view section, int positions) const {
  const auto wanted = static_cast<std::size_t>(positions);
  if (section.size() >= wanted) {
    return std::string(m_reverse ? section.substr(section.size() - wanted)
                                 : section.substr(0, wanted));
  }
  const std::string padding(wanted - section.size(), ' ');
  return m_reverse ? padding + std::string(section) : std::string(section) + padding;
}

// Lines the text up by its literals: each stretch between two of them is fitted to its own run of
// editable places. Under "AA-AA" with blank '_', "1-23" becomes "1_-23", or "_1-23" when reversed.
std::string MaskEngine::fitText(std::string_view text) const {
  if (!hasMask()) return std::string(text);
  std::string source(text);
  std::string result;
  std::size_t from = 0;
  int run = 0;
  for (const Slot& slot : m_slots) {
    if (slot.editable) {
      ++run;
      continue;
    }
    std::size_t at = source.find(slot.literal, from);
    // A missing literal is added at the end, so all the remaining text belongs to this section:
    // under "AA-AA", "123" becomes "12-__".
    if (at == std::string::npos) {
      source.push_back(slot.literal);
      at = source.size() - 1;
    }
    result += fitSection(std::string_view(source).substr(from, at - from), run);
    result.push_back(slot.literal);
    from = at + 1;
    run = 0;
  }
  result += fitSection(std::string_view(source).substr(from), run);
  for (int i = 0; i < endPosition(); ++i) {
    // Only editable places are changed; a space that is a literal of the mask stays.
    if (isEditable(i) && result[i] == ' ') result[i] = m_blank;
  }
  return result;
}

void MaskEngine::setDisplayText(std::string_view text) {
  std::string next = conformedText(text);
  // An equal text is no write: the hook stays silent, and the selection, the modified flag and the
  // restore text keep their values.
  if (next == m_display) return;
  m_display = std::move(next);
  m_modified = false;
  select(0, 0);
  notify();
  // The handler may have written again and moved the caret; the field settles from there.
  m_restore = m_display;
  // A caret on a literal moves on to the next editable place: under "(AA" it goes from 0 to 1.
  if (isLiteral(m_selStart)) {
    putCursor(nextEditableAtOrAfter(m_selStart + 1));
  } else if (m_selLength == 0) {
    putCursor(m_selStart);
  }
}

void MaskEngine::setText(std::string_view text) { setDisplayText(fitText(text)); }

// Leaves an empty selection and does not touch m_mark; the next typed character or Right turns it
// into a one-character caret.
void MaskEngine::setCaretPosition(int position) { select(clampOffset(position), 0); }

// Sets the text that escape() returns to.
void MaskEngine::enter(bool selectAll) {
  m_restore = m_display;
  if (selectAll) this->selectAll();
}

void MaskEngine::validate(const std::function<void()>& reclaimFocus) {
  // A field the user has not edited may be left with blanks in it.
  if (!m_modified) return;
  const int blank = firstBlankPosition();
  if (blank < 0) return;
  beep();
  if (reclaimFocus) reclaimFocus();
  // Placed after reclaimFocus, so that a selection made on regaining the focus gives way to the
  // blank to fill. The throw comes last because nothing after it would run.
  putCursor(blank);
  throw EDBEditError(kInvalidInputMessage);
}

// Selects the one character at the position, so that typing replaces it; at the end position there
// is none and the selection is empty.
void MaskEngine::putCursor(int position) {
  const int p = clampOffset(position);
  select(p, p < endPosition() ? 1 : 0);
  m_mark = p;
}

// Overwrites one position and moves on: under "AA-AA", a 7 typed at position 1 lands there and the
// caret goes to 3, past the literal.
void MaskEngine::typeChar(char32_t c) {
  if (!hasMask()) return;
  if (m_selLength == 0) putCursor(m_selStart);
  // Blanks the selected range first and leaves the caret on the first editable place from its
  // start, where the character then goes.
  if (m_selLength > 1) deleteForward();
  const int p = m_selStart;
  if (p >= endPosition()) return;  // no room: the character is dropped without a sound
  if (isEditable(p) && !accepts(c)) {
    beep();
    return;
  }
  // On a literal position the literal takes the place of whatever was typed.
  m_display[p] = conformed(p, c);
  m_modified = true;
  select(p + 1, 0);
  notify();
  // Starts from m_selStart rather than p + 1, because the hook may have moved the caret.
  putCursor(nextEditableAtOrAfter(m_selStart));
}

// Blanks the nearest editable place before the caret and stays on it. Under "AA-AA" with the caret
// at 3, position 1 is blanked and the caret ends there; the text never gets shorter.
void MaskEngine::backspace() {
  if (!hasMask()) return;
  if (m_selLength > 1) {
    deleteForward();
    return;
  }
  const int from = m_selStart;
  const int target = previousEditableBefore(from);
  putCursor(target);
  if (target == from || !isEditable(target)) return;
  m_display[target] = m_blank;
  m_modified = true;
  select(target + 1, 0);
  notify();
  // Undoes the step past the target unless the hook moved the caret; putCursor clamps a resulting
  // -1 to 0.
  putCursor(m_selStart - 1);
}

// Blanks the selection without closing the gap. A single character keeps the caret where it is,
// and a single literal is left alone; a longer range sends the caret to the first editable place
// from its start.
void MaskEngine::deleteForward() {
  if (!hasMask() || m_selLength == 0) return;
  const int start = m_selStart;
  const int stop = start + m_selLength;
  if (m_selLength == 1) {
    if (!isEditable(start)) return;
    m_display[start] = m_blank;
    m_modified = true;
    select(stop, 0);
    notify();
    putCursor(m_selStart - 1);
    return;
  }
  blankRange(m_display, start, stop);
  m_modified = true;
  select(stop, 0);
  notify();
  putCursor(nextEditableAtOrAfter(start));
}

void MaskEngine::blankRange(std::string& text, int start, int stop) const {
  for (int i = start; i < stop; ++i) {
    if (isEditable(i)) text[i] = m_blank;
  }
}

void MaskEngine::cut() {
  if (m_selLength == 0) return;
  // Copied first, as the deletion blanks the selected text.
  copy();
  deleteForward();
}

void MaskEngine::copy() const {
  if (m_selLength > 0 && m_hooks.writeClipboard) m_hooks.writeClipboard(selectedText());
}

// Blanks the selection, then lays the clip over the text from its start. Each step is a separate
// write, so the hook can run twice.
void MaskEngine::pasteText(std::u32string_view clip) {
  if (!hasMask()) return;
  const int start = m_selStart;
  const int end = endPosition();
  std::string computed = m_display;
  blankRange(computed, start, start + m_selLength);
  setDisplayText(computed);
  // Laid over the computed text even if the handler has rewritten the field meanwhile.
  std::string laid = computed;
  int pos = start;
  for (const char32_t c : clip) {
    // Skips literals the clip leaves out and consumes those it contains: under "AA-AA", both
    // "1234" and "12-34" pasted at 0 give "12-34".
    while (pos < end && isLiteral(pos) && c != static_cast<unsigned char>(m_slots[pos].literal)) {
      ++pos;
    }
    if (pos >= end) break;
    // A character the mask refuses still uses up its place, which becomes a blank.
    if (isEditable(pos)) laid[pos] = conformed(pos, c);
    ++pos;
  }
  setDisplayText(laid);
  putCursor(pos);
}

void MaskEngine::escape() {
  if (!m_modified) return;
  const std::string restore = m_restore;
  setDisplayText(restore);
  // Needed when the text already equals the restore text, as after typing a character and erasing
  // it: setDisplayText then returns before clearing the flag.
  m_modified = false;
}

void MaskEngine::moveLeft() {
  if (m_selLength > 1) {
    // Collapses a longer selection to the mark. With positions 1 to 3 selected, a mark of 4 lies
    // just past the end and gives 3, while a mark of 1 gives 1.
    putCursor(m_mark == m_selStart + m_selLength ? m_mark - 1 : m_mark);
    return;
  }
  putCursor(previousEditableBefore(m_selStart));
}

void MaskEngine::moveRight() {
  if (m_selLength > 1) {
    // Right collapses a longer selection to the same place as Left.
    moveLeft();
    return;
  }
  if (m_selLength == 0) {
    // An empty selection first becomes a caret on the same character, without moving.
    if (m_selStart < endPosition()) putCursor(m_selStart);
    return;
  }
  putCursor(nextEditableAtOrAfter(m_selStart + 1));
}

void MaskEngine::moveHome() { putCursor(0); }

void MaskEngine::moveEnd() { putCursor(endPosition()); }

void MaskEngine::extendLeft() {
  const int end = endPosition();
  m_mark = std::clamp(m_mark - 1, 0, end);
  // Only the active end moves, the anchor stays: from a caret at 3, this selects 2 and 3.
  selectSpan(m_anchor, std::max(m_active - 1, 0));
}

void MaskEngine::extendRight() {
  const int end = endPosition();
  // A span that starts on a character ends on a character; only one that starts at the end
  // position (nothing under the caret) can shrink back to it.
  const int last = m_anchor < end ? end - 1 : end;
  m_mark = std::clamp(m_mark + 1, 0, end);
  selectSpan(m_anchor, std::min(m_active + 1, last));
}

void MaskEngine::extendHome() {
  m_mark = 0;
  selectSpan(m_anchor, 0);
}

void MaskEngine::extendEnd() {
  const int end = endPosition();
  m_mark = end;
  selectSpan(m_anchor, m_anchor < end ? end - 1 : end);
}

void MaskEngine::wordLeft() { putCursor(wordStartBefore(m_selStart)); }

void MaskEngine::wordRight() { putCursor(wordStartAfter(m_selStart)); }

void MaskEngine::selectAll() {
  // Leaves the caret mark alone on purpose: Left and Right return to where the user was.
  select(0, endPosition());
}

void MaskEngine::mousePress(int offset, bool extend) {
  if (!extend) {
    m_dragOrigin = clampOffset(offset);
    putCursor(m_dragOrigin);
    return;
  }
  // With Shift, the span grows from the start of the present selection.
  m_dragOrigin = m_selStart;
  mouseDrag(offset);
}

// Mouse offsets lie between characters, while selectSpan takes the characters at both ends, hence
// the - 1. From origin 2, dragging to 5 selects 2 to 4 and dragging to 0 selects 0 and 1.
void MaskEngine::mouseDrag(int offset) {
  const int k = clampOffset(offset);
  const int origin = m_dragOrigin;
  if (k > origin) {
    selectSpan(origin, k - 1);
    m_mark = k;
  } else if (k < origin) {
    selectSpan(origin - 1, k);
    m_mark = origin;
  } else {
    putCursor(origin);
  }
}

void MaskEngine::selectWordAt(int offset) {
  const int end = endPosition();
  // Without this, the clamp below would get an upper bound of -1, under its lower one.
  if (end == 0) return;
  const int k = std::clamp(offset, 0, end - 1);
  int lo = k;
  int hi = k + 1;
  // A sign is selected alone; letters and digits, or blanks, extend to their whole run. In
  // "12-34", offset 3 selects 3 and 4.
  if (charClass(k) != CharClass::kSign) {
    while (lo > 0 && charClass(lo - 1) == charClass(k)) --lo;
    while (hi < end && charClass(hi) == charClass(k)) ++hi;
  }
  selectSpan(lo, hi - 1);
  m_mark = hi;
}

// Starts a new span and leaves m_mark alone. Callers pass a range within the text; start 2 and
// length 3 make 2 the anchor and 4 the active end.
void MaskEngine::select(int start, int length) {
  m_selStart = start;
  m_selLength = length;
  m_anchor = start;
  m_active = length > 0 ? start + length - 1 : start;
}

// Both ends are included and may come in either order: anchor 3 and active 1 select 1 to 3. With
// both at the end position, the length is 0.
void MaskEngine::selectSpan(int anchor, int active) {
  const int lo = std::min(anchor, active);
  const int stop = std::min(std::max(anchor, active) + 1, endPosition());
  m_selStart = lo;
  m_selLength = std::max(stop - lo, 0);
  m_anchor = anchor;
  m_active = active;
}

void MaskEngine::notify() {
  if (m_hooks.changed) m_hooks.changed();
}

void MaskEngine::beep() const {
  if (m_hooks.beep) m_hooks.beep();
}

int MaskEngine::clampOffset(int offset) const { return std::clamp(offset, 0, endPosition()); }

// Words for Ctrl with the arrows and for a double click: runs of letters and digits; every
// other character except the blank is a word of its own.
MaskEngine::CharClass MaskEngine::charClass(int position) const {
  const char c = m_display[position];
  // Tested before letters and digits, so a blank that is itself a letter still counts as blank.
  if (c == ' ' || c == m_blank) return CharClass::kBlank;
  return IsLetterOrDigit(static_cast<unsigned char>(c)) ? CharClass::kWord : CharClass::kSign;
}

// Passes the word or sign at the offset, then any blanks. In "12-34" it goes from 0 to 2, then 3,
// then 5, the end.
int MaskEngine::wordStartAfter(int offset) const {
  const int end = endPosition();
  int i = clampOffset(offset);
  if (i < end && charClass(i) == CharClass::kWord) {
    while (i < end && charClass(i) == CharClass::kWord) ++i;
  } else if (i < end && charClass(i) == CharClass::kSign) {
    ++i;
  }
  while (i < end && charClass(i) == CharClass::kBlank) ++i;
  return i;
}

// The mirror of wordStartAfter, skipping blanks first: in "12-34" it goes from 5 to 3, then 2,
// then 0.
int MaskEngine::wordStartBefore(int offset) const {
  int i = clampOffset(offset);
  while (i > 0 && charClass(i - 1) == CharClass::kBlank) --i;
  if (i > 0 && charClass(i - 1) == CharClass::kWord) {
    while (i > 0 && charClass(i - 1) == CharClass::kWord) --i;
  } else if (i > 0) {
    --i;
  }
  return i;
}

}  // namespace tintora

#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace tintora {

// The editing behaviour of a masked single-line field, free of any widget code so that it can be
// driven and checked alone. The texts are ASCII; offsets count characters from 0 at the left.
//
// The field shows a display text with one character per mask position. Its caret is normally a
// one-character selection ("the cursor on p": character p selected, caret at its left); the
// position after the last character (the end position) carries no selection.
//
// Every change notification is a direct call of `Hooks::changed`. A handler may read the state
// and may write the display text or set the caret position of the same engine; such a write
// raises a nested notification, and the interrupted operation then carries on from the caret
// the handler left behind.
class MaskEngine {
 public:
  struct Hooks {
    std::function<void()> changed;
    std::function<void()> beep;
    std::function<void(const std::string&)> writeClipboard;
  };

  MaskEngine();
  explicit MaskEngine(std::string_view editMask, Hooks hooks = {});

  void setHooks(Hooks hooks);

  // The mask language understood: "!" (fit written text from the right), ">" (upper case),
  // "\x" (x is a literal), "A" (required letter or digit); then ";" save flag ";" blank
  // character. Any other mask character is taken as a literal. Setting a mask fits the current
  // text to it.
  void setEditMask(std::string_view editMask);
  const std::string& editMask() const { return m_editMask; }
  bool hasMask() const { return !m_slots.empty(); }
  char blankChar() const { return m_blank; }

  int endPosition() const;
  bool isLiteral(int position) const;
  bool isEditable(int position) const;
  // The first editable position at or after `offset`, else the end position.
  int nextEditableAtOrAfter(int offset) const;
  // The last editable position before `offset`, else the first editable position.
  int previousEditableBefore(int offset) const;
  // The first editable position holding the blank character, or -1.
  int firstBlankPosition() const;

  const std::string& displayText() const { return m_display; }
  // The masks in use keep their literals, so the text equals the display text.
  const std::string& text() const { return m_display; }
  const std::string& restoreText() const { return m_restore; }
  // Whether the user has edited the text since it was last replaced as a whole.
  bool isModified() const { return m_modified; }

  int selectionStart() const { return m_selStart; }
  int selectionLength() const { return m_selLength; }
  // The caret, or the first selected character while text is selected.
  int caretPosition() const { return m_selStart; }
  std::string selectedText() const;

  // Program interface.
  void setDisplayText(std::string_view text);
  void setText(std::string_view text);
  // The display text that writing `text` as Text produces.
  std::string fitText(std::string_view text) const;
  // A plain caret, clamped to the text; the cursor is re-established by the running operation.
  void setCaretPosition(int position);

  // Focus. `enter` starts an editing session: the restore text is taken, and the whole text is
  // selected when the field is entered from the keyboard.
  void enter(bool selectAll);
  // Throws EDBEditError after a beep, `reclaimFocus` and putting the cursor on the first blank
  // when the user's edits left a required position empty.
  void validate(const std::function<void()>& reclaimFocus = {});

  // User operations.
  void putCursor(int position);
  void typeChar(char32_t c);
  void backspace();
  void deleteForward();
  void cut();
  void copy() const;
  // A paste of `clip`, the clipboard's text: the widget reads the clipboard, and a holder that
  // does not hand its text over in time leaves the field without a paste.
  void pasteText(std::u32string_view clip);
  void escape();

  void moveLeft();
  void moveRight();
  void moveHome();
  void moveEnd();
  void extendLeft();
  void extendRight();
  void extendHome();
  void extendEnd();
  void wordLeft();
  void wordRight();
  void selectAll();

  // Offsets are caret offsets, as a click between characters gives them.
  void mousePress(int offset, bool extend);
  void mouseDrag(int offset);
  void selectWordAt(int offset);

 private:
  struct Slot {
    bool editable = false;
    bool upper = false;
    char literal = '\0';
  };

  void parseMask(std::string_view editMask);
  bool accepts(char32_t c) const;
  char conformed(int position, char32_t c) const;
  std::string conformedText(std::string_view text) const;
  std::string fitSection(std::string_view section, int positions) const;
  void select(int start, int length);
  void selectSpan(int anchor, int active);
  void blankRange(std::string& text, int start, int stop) const;
  void notify();
  void beep() const;
  int clampOffset(int offset) const;
  int wordStartBefore(int offset) const;
  int wordStartAfter(int offset) const;
  enum class CharClass { kBlank, kWord, kSign };
  CharClass charClass(int position) const;

  Hooks m_hooks;
  std::string m_editMask;
  std::vector<Slot> m_slots;
  bool m_reverse = false;
  char m_blank = '_';

  std::string m_display;
  std::string m_restore;
  bool m_modified = false;

  int m_selStart = 0;
  int m_selLength = 0;
  // Shift with the cursor keys spans the characters from m_anchor through m_active.
  int m_anchor = 0;
  int m_active = 0;
  // Where Left or Right go back to after a selection of several characters.
  int m_mark = 0;
  int m_dragOrigin = 0;
};

}  // namespace tintora

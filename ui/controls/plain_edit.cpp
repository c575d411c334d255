#include "ui/controls/plain_edit.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>

#include <algorithm>
#include <vector>

#include "ui/controls/field_frame_cache_style.h"
#include "ui/controls/field_menu.h"
#include "ui/controls/paste_text.h"
#include "ui/controls/typed_key_event.h"

namespace tintora {

namespace {

// A character as the key filter sees it: beyond ASCII, a stand-in that is neither a digit nor a
// control code.
char FilterCharacter(char32_t c) { return c < 0x80 ? static_cast<char>(c) : '\x7f'; }

// A printable character as the key filter sees it, or '\0' for one that is not printable.
char CharacterOf(QChar c) { return c.isPrint() ? FilterCharacter(c.unicode()) : '\0'; }

// The character a key press produces for the key filter, or '\0' when it produces none
// (Delete, cursor keys, Shift+Insert, Alt with a key, ...): one printable character, Backspace,
// Enter, Escape and Ctrl with a letter.
char TypedCharacter(const QKeyEvent& event) {
  const TypedKey typed = TypedKeyOf(event, {.editKeysAsControls = true, .singleCharacter = true});
  if (typed.kind == TypedKey::Kind::kNothing) return '\0';
  return FilterCharacter(typed.characters.front());
}

// Whether the key carries text that QLineEdit would insert.
bool HasPrintableText(const QKeyEvent& event) {
  const QString text = event.text();
  return !text.isEmpty() && text.front().isPrint();
}

}  // namespace

PlainEdit::PlainEdit(QWidget* parent) : QLineEdit(parent) {
  // Repainted with every picked colour: the frame is drawn once and copied.
  setStyle(FieldFrameCacheStyle::shared());
  // A drop would put text into the field past its key filter, and without the focus the change
  // handler would leave it there: drops go to the window, which takes colours.
  setAcceptDrops(false);
  // textChanged fires for user edits and program writes alike; a program write raises
  // `changed` itself once the caret is in place.
  connect(this, &QLineEdit::textChanged, this, [this] {
    if (!m_programWrite) emit changed();
  });
}

void PlainEdit::setText(const QString& text) {
  if (text == QLineEdit::text()) return;
  m_programWrite = true;
  QLineEdit::setText(text);
  setCursorPosition(0);
  m_programWrite = false;
  emit changed();
}

int PlainEdit::caretPosition() const {
  return hasSelectedText() ? selectionStart() : cursorPosition();
}

void PlainEdit::setCaretPosition(int position) {
  setCursorPosition(std::clamp(position, 0, static_cast<int>(QLineEdit::text().size())));
}

void PlainEdit::keyPressEvent(QKeyEvent* event) {
  // Shift+Insert and the like, which QLineEdit would paste with Qt's clipboard wait.
  if (event->matches(QKeySequence::Paste)) {
    paste();
    event->accept();
    return;
  }
  const char typed = TypedCharacter(*event);
  if (typed == '\0') {
    // Text from a key that types nothing here (Alt+digit) must not reach QLineEdit's insert;
    // Delete, the cursor keys, Shift+Insert and the like keep their usual effect.
    if (HasPrintableText(*event)) {
      event->ignore();
      return;
    }
    QLineEdit::keyPressEvent(event);
    return;
  }
  const char key = filtered(typed);
  if (key == '\r' || key == '\x1b') {
    QLineEdit::keyPressEvent(event);  // for the window's default and cancel buttons
    return;
  }
  if (key == '\0' && (typed == '\r' || typed == '\x1b')) {
    // Discarded, Enter and Escape type nothing here, and the window still hears them.
    event->ignore();
    return;
  }
  typeCharacter(key);
  event->accept();
}

void PlainEdit::inputMethodEvent(QInputMethodEvent* event) {
  if (event->commitString().isEmpty() && event->replacementLength() == 0) {
    QLineEdit::inputMethodEvent(event);
    return;
  }
  // Committed text is typed text: each character passes the key filter like a key press.
  if (event->replacementLength() > 0) {
    setSelection(cursorPosition() + event->replacementStart(), event->replacementLength());
  }
  for (const QChar c : event->commitString()) {
    const char typed = CharacterOf(c);
    if (typed == '\0') continue;
    if (const char key = filtered(typed); key != '\0') typeCharacter(key);
  }
  QInputMethodEvent preedit(event->preeditString(), event->attributes());
  QLineEdit::inputMethodEvent(&preedit);
}

char PlainEdit::filtered(char key) const { return m_keyFilter ? m_keyFilter(key) : key; }

void PlainEdit::typeCharacter(char key) {
  // A control character acts by what it is, whichever key produced it: Ctrl+H is Backspace,
  // Ctrl+Shift+V pastes as Ctrl+V does.
  switch (key) {
    case '\x03':
      copy();
      break;
    case '\x16':
      paste();
      break;
    case '\x18':
      cut();
      break;
    case '\b':
      backspace();
      break;
    default:
      if (static_cast<unsigned char>(key) >= 0x20 && key != '\x7f') insert(QString(QChar(key)));
      break;
  }
}

void PlainEdit::focusInEvent(QFocusEvent* event) {
  const int caret = cursorPosition();
  const bool hadSelection = hasSelectedText();
  QLineEdit::focusInEvent(event);
  // QLineEdit selects everything when tabbed into; without auto-select the caret stays put.
  if (!m_autoSelect && !hadSelection && hasSelectedText()) {
    setCursorPosition(caret);
  }
}

void PlainEdit::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::MiddleButton || !QGuiApplication::clipboard()->supportsSelection()) {
    QLineEdit::mouseReleaseEvent(event);
    return;
  }
  event->accept();
  if (isReadOnly()) return;
  // The press has put the caret where the button went down; the text goes in there.
  deselect();
  pasteFrom(QClipboard::Selection);
}

void PlainEdit::paste() { pasteFrom(QClipboard::Clipboard); }

void PlainEdit::pasteFrom(QClipboard::Mode mode) {
  if (isReadOnly()) return;
  const std::optional<QString> text = PasteText(m_selectionReader, mode);
  // As QLineEdit's: nothing to paste leaves a field without a selection as it was.
  if (text && (!text->isEmpty() || hasSelectedText())) insert(*text);
}

QMenu* PlainEdit::createContextMenu() {
  const bool editable = !isReadOnly();
  const bool shown = echoMode() == QLineEdit::Normal;
  const bool selection = hasSelectedText();
  const bool allSelected = selection && selectedText() == text();
  std::vector<FieldMenuEntry> entries;
  if (editable) {
    entries.push_back({FieldMenuItem::kUndo, isUndoAvailable(), [this] { undo(); }});
    entries.push_back({FieldMenuItem::kRedo, isRedoAvailable(), [this] { redo(); }});
    entries.push_back({FieldMenuItem::kCut, selection && shown, [this] { cut(); }});
  }
  entries.push_back({FieldMenuItem::kCopy, selection && shown, [this] { copy(); }});
  if (editable) {
    entries.push_back({FieldMenuItem::kPaste, MayPaste(m_selectionReader), [this] { paste(); }});
    entries.push_back({FieldMenuItem::kDelete, !text().isEmpty() && selection, [this] { del(); }});
  }
  entries.push_back(
      {FieldMenuItem::kSelectAll, !text().isEmpty() && !allSelected, [this] { selectAll(); }});
  auto* menu = new QMenu(this);
  FillFieldMenu(*menu, this, FieldMenuLook::kAsQLineEdit, entries);
  return menu;
}

void PlainEdit::contextMenuEvent(QContextMenuEvent* event) {
  QMenu* menu = createContextMenu();
  menu->setAttribute(Qt::WA_DeleteOnClose);
  menu->popup(event->globalPos());
}

}  // namespace tintora

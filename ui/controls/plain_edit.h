#pragma once

#include <QClipboard>
#include <QLineEdit>
#include <functional>

#include "platform/base/selection_reader.h"

class QInputMethodEvent;
class QMenu;

namespace tintora {

// Sees a character the keyboard produced before the field acts on it, and gives the character
// the field is to act on: the same, another, or '\0' to discard it.
using KeyFilter = std::function<char(char key)>;

// A single-line edit whose program writes behave like user edits minus the caret: a write
// compares first, leaves the caret at 0 and raises `changed` synchronously. Each typed character,
// from a key or committed by an input method, goes through the key filter first; the field then
// acts on the character, not on the key.
class PlainEdit : public QLineEdit {
  Q_OBJECT

 public:
  explicit PlainEdit(QWidget* parent = nullptr);

  // Hides QLineEdit::setText on purpose: every program write goes through the comparison.
  void setText(const QString& text);

  int caretPosition() const;
  void setCaretPosition(int position);

  // Whether entering the field with the keyboard selects its whole text (the default).
  void setAutoSelect(bool autoSelect) { m_autoSelect = autoSelect; }

  void setKeyFilter(KeyFilter filter) { m_keyFilter = std::move(filter); }

  // Where a paste asks another program for its text (PasteText); none: Qt's clipboard.
  void setSelectionReader(SelectionReader* reader) { m_selectionReader = reader; }

  // Hides QLineEdit::paste on purpose: another program that holds the clipboard is waited for
  // only so long (PasteText), never the fifteen seconds that Qt waits.
  void paste();

 signals:
  // After every change of the text, by the user or by a program write that differs.
  void changed();

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void inputMethodEvent(QInputMethodEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  // The middle button pastes the primary selection as QLineEdit's does, waiting for its holder
  // no longer than paste() does.
  void mouseReleaseEvent(QMouseEvent* event) override;
  // QLineEdit's standard menu, item for item, except that it asks no other program for the
  // clipboard's text to enable Paste.
  void contextMenuEvent(QContextMenuEvent* event) override;

 private:
  // The key filter's answer, or the character itself while there is no filter.
  char filtered(char key) const;
  // Copy, paste, cut and Backspace for their control characters; printable ones are inserted.
  void typeCharacter(char key);
  // The clipboard's or the primary selection's text at the caret, waited for as paste() says.
  void pasteFrom(QClipboard::Mode mode);
  QMenu* createContextMenu();

  bool m_programWrite = false;
  bool m_autoSelect = true;
  KeyFilter m_keyFilter;
  SelectionReader* m_selectionReader = nullptr;
};

}  // namespace tintora

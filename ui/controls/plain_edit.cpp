#include "ui/controls/plain_edit.h"

#include <QKeyEvent>

#include <algorithm>

namespace tintora {

PlainEdit::PlainEdit(QWidget* parent) : QLineEdit(parent) {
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
  char key = TypedCharacter(*event);
  if (key != '\0') {
    emit keyPressed(key);
    if (key == '\0') {
      event->accept();
      return;
    }
  }
  QLineEdit::keyPressEvent(event);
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

char TypedCharacter(const QKeyEvent& event) {
  const int key = event.key();
  if (event.modifiers() & Qt::ControlModifier) {
    if (key >= Qt::Key_A && key <= Qt::Key_Z) return static_cast<char>(key - Qt::Key_A + 1);
  }
  switch (key) {
    case Qt::Key_Backspace:
      // Ctrl+Backspace produces DEL, not a backspace.
      return (event.modifiers() & Qt::ControlModifier) ? '\x7f' : '\b';
    case Qt::Key_Return:
    case Qt::Key_Enter:
      return '\r';
    case Qt::Key_Escape:
      return '\x1b';
    default:
      break;
  }
  const QString text = event.text();
  if (text.size() != 1 || event.modifiers() & Qt::ControlModifier) return '\0';
  const QChar c = text.front();
  if (!c.isPrint()) return '\0';
  // Beyond ASCII the field's filter sees a stand-in that is neither a digit nor a control code.
  return c.unicode() < 0x80 ? static_cast<char>(c.unicode()) : '\x7f';
}

}  // namespace tintora

/*
 * Turns a Qt key event into plain values for DecodeTypedKey, which applies the rules. Key code,
 * text and modifiers go in side by side, so what the key types is not decided here.
 */
#include "ui/controls/typed_key_event.h"

#include <QKeyEvent>

namespace tintora {

namespace {

char KeyOf(int key) {
  // Qt gives a letter key the same code with or without Shift, so this is upper case either way;
  // Shift travels in the modifiers.
  if (key >= Qt::Key_A && key <= Qt::Key_Z) return static_cast<char>('A' + (key - Qt::Key_A));
  switch (key) {
    case Qt::Key_Backspace:
      return '\b';
    case Qt::Key_Return:
    case Qt::Key_Enter:
      return '\r';
    case Qt::Key_Escape:
      return '\x1b';
    default:
      return 0;
  }
}

}  // namespace

TypedKey TypedKeyOf(const QKeyEvent& event, const TypingRules& rules) {
  const Qt::KeyboardModifiers modifiers = event.modifiers();
  const QString text = event.text();
  return DecodeTypedKey({.key = KeyOf(event.key()),
                         .text = text.toStdU32String(),
                         .printable = !text.isEmpty() && text.front().isPrint(),
                         .modifiers = {.shift = modifiers.testFlag(Qt::ShiftModifier),
                                       .ctrl = modifiers.testFlag(Qt::ControlModifier),
                                       .alt = modifiers.testFlag(Qt::AltModifier),
                                       .meta = modifiers.testFlag(Qt::MetaModifier),
                                       .keypad = modifiers.testFlag(Qt::KeypadModifier)}},
                        rules);
}

}  // namespace tintora

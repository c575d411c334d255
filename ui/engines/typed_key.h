#pragma once

#include <string>

namespace tintora {

// The modifiers held with a key press, as the keyboard reports them.
struct KeyModifiers {
  bool shift = false;
  bool ctrl = false;
  bool alt = false;
  bool meta = false;
  // The key is on the keypad.
  bool keypad = false;
};

// A key press as far as typing cares, free of any toolkit.
struct KeyPress {
  // A letter key as its capital ('A'..'Z') whatever Shift does; Backspace, Enter (Return or the
  // keypad's) and Escape as the control characters they stand for ('\b', '\r', '\x1b'); 0 for any
  // other key.
  char key = 0;
  // The characters the keyboard layout gives the press.
  std::u32string text;
  // Whether `text` begins with a printable character, by the toolkit's Unicode tables.
  bool printable = false;
  KeyModifiers modifiers;
};

// What a key press types.
struct TypedKey {
  enum class Kind {
    kNothing,  // a shortcut, a menu accelerator, or a key without text
    kText,     // the key's text
    kControl,  // one control character
  };
  Kind kind = Kind::kNothing;
  // The key's text for kText, the one control character for kControl.
  std::u32string characters;

  bool operator==(const TypedKey&) const = default;
};

// Where the two text fields differ.
struct TypingRules {
  // The plain field acts on characters, and Backspace, Enter and Escape give theirs (Ctrl+Backspace
  // DEL); the masked field takes those keys as edit operations of its own, and they type nothing.
  bool editKeysAsControls = false;
  // The plain field's key filter sees one character a press: a press whose text is longer types
  // nothing there. The masked field types the whole text.
  bool singleCharacter = false;
};

// The one rule of the text fields for which presses type and which are shortcuts. Ctrl with a
// letter gives its control character, with Shift as without; Ctrl with any other key types
// nothing. Alt (or Meta) without Ctrl is a menu accelerator and types nothing; Ctrl+Alt is how some
// keyboards report AltGr, whose character counts. Keys without printable text type nothing; the
// keypad types as the main keys do.
TypedKey DecodeTypedKey(const KeyPress& press, const TypingRules& rules);

}  // namespace tintora

/*
 * Sorts a key press into text, one control character or nothing by checks whose order matters: the
 * first that applies returns.
 */
#include "ui/engines/typed_key.h"

namespace tintora {

namespace {

TypedKey Control(char32_t character) { return {TypedKey::Kind::kControl, {character}}; }

}  // namespace

TypedKey DecodeTypedKey(const KeyPress& press, const TypingRules& rules) {
  const bool ctrl = press.modifiers.ctrl;
  const bool alt = press.modifiers.alt || press.modifiers.meta;
  const bool editKey = press.key == '\b' || press.key == '\r' || press.key == '\x1b';
  if (ctrl && !alt) {
    // Ctrl+C gives 'C' - 'A' + 1 = 3.
    if (press.key >= 'A' && press.key <= 'Z') return Control(press.key - 'A' + 1);
    if (rules.editKeysAsControls && press.key == '\b') return Control(U'\x7f');
    return {};
  }
  // This stands before the Alt check, so Alt+Backspace still gives '\b' under this rule.
  if (rules.editKeysAsControls && editKey) return Control(static_cast<char32_t>(press.key));
  if ((alt && !ctrl) || !press.printable) return {};
  if (rules.singleCharacter && press.text.size() != 1) return {};
  return {TypedKey::Kind::kText, press.text};
}

}  // namespace tintora

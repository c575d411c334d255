// Which presses type in the text fields, by the plain field's rules and by the masked field's.
#include "ui/engines/typed_key.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace tintora {

// Must stand in the namespace of TypedKey and not in the unnamed one below, since GoogleTest finds
// it by argument-dependent lookup.
void PrintTo(const TypedKey& typed, std::ostream* out) {
  // Indexed by the value of the kind, so the names have to keep the order of the enumerators.
  static constexpr const char* kKinds[] = {"nothing", "text", "control"};
  *out << kKinds[static_cast<int>(typed.kind)];
  // Characters are shown as hexadecimal codes because control characters would be invisible in a
  // failure message.
  for (const char32_t c : typed.characters) *out << " U+" << std::hex << static_cast<int>(c);
}

namespace {

// Under these rules Backspace, Enter and Escape produce control characters, and a text of two
// characters types nothing.
constexpr TypingRules kPlain{.editKeysAsControls = true, .singleCharacter = true};
// Here the same edit keys type nothing, while a text of several characters is passed on whole.
constexpr TypingRules kMasked{.editKeysAsControls = false, .singleCharacter = false};

constexpr KeyModifiers kNone{};
constexpr KeyModifiers kShift{.shift = true};
constexpr KeyModifiers kCtrl{.ctrl = true};
constexpr KeyModifiers kCtrlShift{.shift = true, .ctrl = true};
constexpr KeyModifiers kAlt{.alt = true};
constexpr KeyModifiers kMeta{.meta = true};
// AltGr can arrive as this pair, so a printable character pressed with both is typed, though
// either modifier alone would prevent it.
constexpr KeyModifiers kCtrlAlt{.ctrl = true, .alt = true};
constexpr KeyModifiers kCtrlMeta{.ctrl = true, .meta = true};
constexpr KeyModifiers kKeypad{.keypad = true};
constexpr KeyModifiers kCtrlKeypad{.ctrl = true, .keypad = true};

// A press whose text begins with a printable character, as the toolkit says of the first one.
KeyPress Printable(char key, std::u32string text, KeyModifiers modifiers) {
  return {.key = key, .text = std::move(text), .printable = true, .modifiers = modifiers};
}

// For presses whose text is empty or begins with a control character. A key of 0 stands for one
// that is neither a letter nor an edit key.
KeyPress Unprintable(char key, std::u32string text, KeyModifiers modifiers) {
  return {.key = key, .text = std::move(text), .printable = false, .modifiers = modifiers};
}

// A default TypedKey is the expected result for a press that types nothing.
const TypedKey kNothing{};
TypedKey Text(std::u32string text) { return {TypedKey::Kind::kText, std::move(text)}; }
// Takes the character code, so Control(1) is what Ctrl+A must give.
TypedKey Control(char32_t c) { return {TypedKey::Kind::kControl, {c}}; }

// Ctrl with a letter gives the letter's place in the alphabet, taken from the key and not from the
// text: H is the eighth letter, so Ctrl+H gives 8 even when the toolkit reports "h". Alt or Meta
// alone suppresses a character, but together with Ctrl it types. Ctrl+Backspace differs from plain
// Backspace under the plain rules, giving 0x7f.
TEST(TypedKeyTest, EachPressTypesWhatTheFieldsHaveAlwaysTyped) {
  const struct {
    const char* name;
    KeyPress press;
    TypedKey plain;
    TypedKey masked;
  } cases[] = {
      {"a letter", Printable('A', U"a", kNone), Text(U"a"), Text(U"a")},
      {"a digit", Printable(0, U"5", kNone), Text(U"5"), Text(U"5")},
      {"Shift with a letter", Printable('A', U"A", kShift), Text(U"A"), Text(U"A")},
      {"a letter beyond ASCII", Printable(0, U"é", kNone), Text(U"é"), Text(U"é")},
      {"the keypad types as the main keys", Printable(0, U"5", kKeypad), Text(U"5"), Text(U"5")},
      {"Ctrl with a letter", Unprintable('A', U"\x01", kCtrl), Control(1), Control(1)},
      {"Ctrl with the last letter", Unprintable('Z', U"\x1a", kCtrl), Control(0x1a), Control(0x1a)},
      {"Ctrl+Shift with a letter as without Shift", Unprintable('V', U"\x16", kCtrlShift),
       Control(0x16), Control(0x16)},
      {"Ctrl with a letter whose text is the letter", Printable('H', U"h", kCtrl), Control(8),
       Control(8)},
      {"Ctrl with a digit", Printable(0, U"1", kCtrl), kNothing, kNothing},
      {"Ctrl with a keypad digit", Printable(0, U"1", kCtrlKeypad), kNothing, kNothing},
      {"Alt with a letter is an accelerator", Printable('F', U"f", kAlt), kNothing, kNothing},
      {"Alt with a digit", Printable(0, U"5", kAlt), kNothing, kNothing},
      {"Meta counts as Alt", Printable('A', U"a", kMeta), kNothing, kNothing},
      {"AltGr as Ctrl+Alt types its character", Printable('E', U"€", kCtrlAlt), Text(U"€"),
       Text(U"€")},
      {"AltGr as Ctrl+Alt with a key that is no letter", Printable(0, U"@", kCtrlAlt), Text(U"@"),
       Text(U"@")},
      {"Ctrl+Meta counts as Ctrl+Alt", Printable('A', U"a", kCtrlMeta), Text(U"a"), Text(U"a")},
      {"AltGr reported without modifiers", Printable(0, U"€", kNone), Text(U"€"), Text(U"€")},
      {"Tab has control text", Unprintable(0, U"\t", kNone), kNothing, kNothing},
      {"a key without text", Unprintable(0, U"", kNone), kNothing, kNothing},
      {"Shift with a key without text", Unprintable(0, U"", kShift), kNothing, kNothing},
      {"text of two characters", Printable(0, U"ab", kNone), kNothing, Text(U"ab")},
      // The masked field's edit keys act before it asks what a key types.
      {"Backspace", Unprintable('\b', U"\b", kNone), Control('\b'), kNothing},
      {"Alt+Backspace", Unprintable('\b', U"\b", kAlt), Control('\b'), kNothing},
      {"Ctrl+Backspace", Unprintable('\b', U"", kCtrl), Control(0x7f), kNothing},
      {"Enter", Unprintable('\r', U"\r", kNone), Control('\r'), kNothing},
      {"the keypad's Enter", Unprintable('\r', U"\r", kKeypad), Control('\r'), kNothing},
      {"Ctrl+Enter", Unprintable('\r', U"\r", kCtrl), kNothing, kNothing},
      {"Escape", Unprintable('\x1b', U"\x1b", kNone), Control('\x1b'), kNothing},
      {"Shift+Escape", Unprintable('\x1b', U"\x1b", kShift), Control('\x1b'), kNothing},
      {"Ctrl+Escape", Unprintable('\x1b', U"\x1b", kCtrl), kNothing, kNothing},
      {"Ctrl+Alt+Escape", Unprintable('\x1b', U"\x1b", kCtrlAlt), Control('\x1b'), kNothing},
  };
  for (const auto& c : cases) {
    // Both expectations below report the same kind of mismatch, so the trace adds the name of the
    // press to a failure.
    SCOPED_TRACE(c.name);
    // Each press is decoded under both sets of rules, so a change meant for one kind of field
    // shows at once if it alters the other.
    EXPECT_EQ(DecodeTypedKey(c.press, kPlain), c.plain);
    EXPECT_EQ(DecodeTypedKey(c.press, kMasked), c.masked);
  }
}

}  // namespace
}  // namespace tintora

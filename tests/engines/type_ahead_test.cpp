/*
 * Types into a TypeAhead and checks which list entry each character selects. Characters gather in
 * a search text that is matched as a prefix against the entries from the top, and too long a pause
 * starts a new text. The tests supply the clock, so pauses are exact and nothing waits. One test
 * goes through timing, refused characters and Backspace, the other through the letter case fold
 * given to the constructor.
 */
#include "ui/engines/type_ahead.h"

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace tintora {
namespace {

using std::chrono::milliseconds;

// The order matters, as expected results are indexes into this list and the first match wins: "c"
// gives 0 for "Custom..." although "Cream" fits too.
const std::vector<std::u32string> kTexts = {U"Custom...", U"Black",    U"Red",
                                            U"Cream",     U"Sky Blue", U"Silver"};

struct Keystroke {
  // Counted from the start of the case, not from the previous key, so the values must not
  // decrease.
  int atMs;
  char32_t character;  // '\b' for Backspace
  // Empty where no entry matches; not looked at for Backspace.
  std::optional<int> selects;
};

// A gap of 499 ms continues the text and one of 500 ms starts anew. A character that matches
// nothing is not kept: after "c" and "x" the text is still "c", so "r" makes "cr" and selects 3.
TEST(TypeAheadTest, MatchesPrefixesFromTheTopWithinTheTypingPause) {
  const struct {
    const char* name;
    std::vector<Keystroke> keys;
    const char32_t* text;  // the search text afterwards
  } cases[] = {
      {"c selects the first entry", {{0, 'c', 0}}, U"c"},
      {"cr within the pause", {{0, 'c', 0}, {499, 'r', 3}}, U"cr"},
      {"c, pause, r", {{0, 'c', 0}, {500, 'r', 2}}, U"r"},
      {"the pause counts from the previous character",
       {{0, 's', 4}, {400, 'i', 5}, {800, 'l', 5}},
       U"sil"},
      {"letter case is ignored", {{0, 'C', 0}, {10, 'R', 3}, {20, 'e', 3}}, U"CRe"},
      {"blanks match too", {{0, 's', 4}, {10, 'k', 4}, {20, 'y', 4}, {30, ' ', 4}}, U"sky "},
      {"no match leaves the text", {{0, 'c', 0}, {10, 'x', {}}, {20, 'r', 3}}, U"cr"},
      {"nothing matches q", {{0, 'q', {}}}, U""},
      {"é begins none of these", {{0, U'é', {}}}, U""},
      {"backspace shortens the text",
       {{0, 'c', 0}, {10, 'r', 3}, {20, '\b', {}}, {30, 'u', 0}},
       U"cu"},
      {"backspace on empty text", {{0, '\b', {}}, {10, 'b', 1}}, U"b"},
      {"backspace counts as typing for the pause",
       {{0, 'c', 0}, {400, '\b', {}}, {800, 'r', 2}},
       U"r"},
  };
  for (const auto& c : cases) {
    milliseconds now{0};
    // The clock reads now by reference, so setting now before each key is what lets time pass.
    TypeAhead typeAhead([&now] { return now; });
    for (const Keystroke& key : c.keys) {
      now = milliseconds(key.atMs);
      if (key.character == '\b') {
        typeAhead.backspace();
        continue;
      }
      EXPECT_EQ(typeAhead.type(key.character, kTexts), key.selects) << c.name << " at " << key.atMs;
    }
    EXPECT_EQ(typeAhead.text(), c.text) << c.name;
  }
}

// Translated entries: letters beyond ASCII, and their case as the fold given (Qt's, in the list)
// sees it.
TEST(TypeAheadTest, FoldsLetterCaseAsTheGivenFoldDoes) {
  const std::vector<std::u32string> texts = {U"Benutzerdefiniert...", U"Grau", U"Grün", U"Élan",
                                             U"Weiß"};
  // Folds only the two capitals these cases need and leaves the rest to foldAscii, so "ß" stays as
  // it is.
  const auto fold = [](char32_t c) -> char32_t {
    if (c == U'Ü') return U'ü';
    if (c == U'É') return U'é';
    return TypeAhead::foldAscii(c);
  };
  const struct {
    const char* name;
    TypeAhead::CaseFold fold;
    std::u32string typed;
    std::optional<int> selects;  // by the last character
  } cases[] = {
      {"gr then ü", fold, U"grü", 2},
      {"upper case Ü", fold, U"GRÜ", 2},
      {"é for É", fold, U"é", 3},
      {"ß", fold, U"weiß", 4},
      {"ASCII fold: Ü is not ü", TypeAhead::foldAscii, U"GRÜ", {}},
      {"ASCII fold: ü as typed", TypeAhead::foldAscii, U"GRü", 2},
  };
  for (const auto& c : cases) {
    // Time stands still here, so no pause can split the typed word.
    TypeAhead typeAhead([] { return milliseconds{0}; }, c.fold);
    std::optional<int> selected;
    // Earlier results are overwritten. "gr" alone selects "Grau", and only the "ü" moves the
    // choice to "Grün" at index 2.
    for (char32_t character : c.typed) selected = typeAhead.type(character, texts);
    EXPECT_EQ(selected, c.selects) << c.name;
  }
}

}  // namespace
}  // namespace tintora

/*
 * Plays timed keystrokes into a TypeAhead and checks which entry each one selects and what search
 * text is left at the end. The clock is a lambda over a local variable, so pauses are exact and
 * nothing waits. Each case builds its own TypeAhead, so no text carries over.
 */
#include "ui/controls/type_ahead.h"

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace tintora {
namespace {

using std::chrono::milliseconds;

// The cases expect indices into this list, so its order matters: "c" gives 0, the first match from
// the top, and "cr" gives 3.
const std::vector<std::string> kTexts = {"Custom...", "Black",    "Red",
                                         "Cream",     "Sky Blue", "Silver"};

struct Keystroke {
  int atMs;
  char32_t character;  // '\b' for Backspace
  std::optional<int> selects;
};

TEST(TypeAheadTest, MatchesPrefixesFromTheTopWithinTheTypingPause) {
  const struct {
    const char* name;
    std::vector<Keystroke> keys;
    const char* text;  // the search text afterwards
  } cases[] = {
      {"c selects the first entry", {{0, 'c', 0}}, "c"},
      {"cr within the pause", {{0, 'c', 0}, {499, 'r', 3}}, "cr"},
      {"c, pause, r", {{0, 'c', 0}, {500, 'r', 2}}, "r"},
      {"the pause counts from the previous character",
       {{0, 's', 4}, {400, 'i', 5}, {800, 'l', 5}},
       "sil"},
      {"letter case is ignored", {{0, 'C', 0}, {10, 'R', 3}, {20, 'e', 3}}, "CRe"},
      {"blanks match too", {{0, 's', 4}, {10, 'k', 4}, {20, 'y', 4}, {30, ' ', 4}}, "sky "},
      {"no match leaves the text", {{0, 'c', 0}, {10, 'x', {}}, {20, 'r', 3}}, "cr"},
      {"nothing matches q", {{0, 'q', {}}}, ""},
      {"non-ASCII matches nothing", {{0, U'é', {}}}, ""},
      {"backspace shortens the text",
       {{0, 'c', 0}, {10, 'r', 3}, {20, '\b', {}}, {30, 'u', 0}},
       "cu"},
      {"backspace on empty text", {{0, '\b', {}}, {10, 'b', 1}}, "b"},
      {"backspace counts as typing for the pause",
       {{0, 'c', 0}, {400, '\b', {}}, {800, 'r', 2}},
       "r"},
  };
  for (const auto& c : cases) {
    milliseconds now{0};
    TypeAhead typeAhead([&now] { return now; });
    for (const Keystroke& key : c.keys) {
      // The clock must move before the key goes in: 499 ms after the previous key "r" extends "c"
      // to "cr", at 500 ms it starts a new search.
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

}  // namespace
}  // namespace tintora

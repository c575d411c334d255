#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <span>
#include <string>

namespace tintora {

// Incremental search over a list's entry texts by typed characters: each character extends the
// search text, which starts afresh after a pause, and the first entry from the top whose text
// begins with it, ignoring letter case, is the match.
class TypeAhead {
 public:
  using Clock = std::function<std::chrono::milliseconds()>;
  // Letter case as the search ignores it: each character in its case-folded form.
  using CaseFold = std::function<char32_t(char32_t)>;
  // A pause this long or longer since the previous typed character starts a new search.
  static constexpr std::chrono::milliseconds kPause{500};

  // A monotonic clock in milliseconds.
  static std::chrono::milliseconds steadyNow();
  // A to Z as a to z, every other character as it is.
  static char32_t foldAscii(char32_t character);

  explicit TypeAhead(Clock clock = steadyNow, CaseFold fold = foldAscii);

  // A typed character: the index of the entry it selects, with the character kept in the
  // search text; nothing when no entry matches, the character then left out of the search text
  // (which a pause has emptied all the same).
  std::optional<int> type(char32_t character, std::span<const std::u32string> texts);
  // Removes the search text's last character.
  void backspace();

  const std::u32string& text() const { return m_text; }

 private:
  void stamp();
  bool startsWith(std::u32string_view text, std::u32string_view prefix) const;

  Clock m_clock;
  CaseFold m_fold;
  std::u32string m_text;
  std::optional<std::chrono::milliseconds> m_lastTyped;
};

}  // namespace tintora

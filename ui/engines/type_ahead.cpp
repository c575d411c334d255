/*
 * Finds the first entry that begins with the characters typed so far, scanning from the top at
 * each one. A character that matches nothing still stamps the clock, as backspace does, so the
 * pause runs between keystrokes, not between matches.
 */
#include "ui/engines/type_ahead.h"

#include <algorithm>

namespace tintora {

std::chrono::milliseconds TypeAhead::steadyNow() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(
      std::chrono::steady_clock::now().time_since_epoch());
}

char32_t TypeAhead::foldAscii(char32_t character) {
  return (character >= U'A' && character <= U'Z') ? character - U'A' + U'a' : character;
}

TypeAhead::TypeAhead(Clock clock, CaseFold fold)
    : m_clock(std::move(clock)), m_fold(std::move(fold)) {}

void TypeAhead::stamp() { m_lastTyped = m_clock(); }

bool TypeAhead::startsWith(std::u32string_view text, std::u32string_view prefix) const {
  return text.size() >= prefix.size() &&
         std::equal(prefix.begin(), prefix.end(), text.begin(),
                    [this](char32_t a, char32_t b) { return m_fold(a) == m_fold(b); });
}

std::optional<int> TypeAhead::type(char32_t character, std::span<const std::u32string> texts) {
  const auto previous = m_lastTyped;
  stamp();
  // The first character has no earlier stamp and clears nothing; characters at 1000 and 1500 ms
  // are exactly kPause apart, so the second starts afresh.
  if (previous && *m_lastTyped - *previous >= kPause) m_text.clear();
  const std::u32string candidate = m_text + character;
  const auto match = std::find_if(texts.begin(), texts.end(), [&](const std::u32string& text) {
    return startsWith(text, candidate);
  });
  if (match == texts.end()) return std::nullopt;
  m_text = candidate;
  return static_cast<int>(match - texts.begin());
}

void TypeAhead::backspace() {
  stamp();
  // pop_back on an empty string is undefined behaviour.
  if (!m_text.empty()) m_text.pop_back();
}

}  // namespace tintora

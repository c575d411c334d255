/*
 * Finds list entries by typed prefix, ignoring ASCII case. Each character and each Backspace
 * restarts the clock; a character extends the prefix kept so far, and the longer prefix is kept
 * only when some entry starts with it.
 */
#include "ui/controls/type_ahead.h"

#include <algorithm>

namespace tintora {
namespace {

char FoldCase(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool StartsWithIgnoringCase(std::string_view text, std::string_view prefix) {
  return text.size() >= prefix.size() &&
         std::equal(prefix.begin(), prefix.end(), text.begin(),
                    [](char a, char b) { return FoldCase(a) == FoldCase(b); });
}

}  // namespace

std::chrono::milliseconds TypeAhead::steadyNow() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(
      std::chrono::steady_clock::now().time_since_epoch());
}

TypeAhead::TypeAhead(Clock clock) : m_clock(std::move(clock)) {}

void TypeAhead::stamp() { m_lastTyped = m_clock(); }

std::optional<int> TypeAhead::type(char32_t character, std::span<const std::string> texts) {
  // Read before stamp() overwrites it, or the pause would measure as zero.
  const auto previous = m_lastTyped;
  stamp();
  if (previous && *m_lastTyped - *previous >= kPause) m_text.clear();
  // The entry texts are plain ASCII: any other character can match none of them.
  if (character > 0x7F) return std::nullopt;
  const std::string candidate = m_text + static_cast<char>(character);
  const auto match = std::find_if(texts.begin(), texts.end(), [&](const std::string& text) {
    return StartsWithIgnoringCase(text, candidate);
  });
  // A miss keeps the old prefix: after "re", an unmatched "x" leaves "re", so a "d" typed within
  // the pause tries "red".
  if (match == texts.end()) return std::nullopt;
  m_text = candidate;
  return static_cast<int>(match - texts.begin());
}

void TypeAhead::backspace() {
  stamp();
  if (!m_text.empty()) m_text.pop_back();
}

}  // namespace tintora

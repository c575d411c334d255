/*
 * Tests ParseInteger against a second, plainly written reading of the same number syntax.
 * RunParseOracle draws texts from ParseInputGenerator, gives each to both parsers and counts the
 * differences, keeping some as examples. The generator mixes number-like texts, many near the
 * 32-bit limits, with noise, so that both accepted and refused input comes up.
 */
#include "tests/support/parse_oracle.h"

#include <algorithm>

#include "model/color_model.h"

namespace tintora::test {

namespace {

bool IsDecimalDigit(char c) { return c >= '0' && c <= '9'; }
bool IsHexDigit(char c) {
  return IsDecimalDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

int DigitValue(char c) {
  if (IsDecimalDigit(c)) return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  // Expects a character that passed IsHexDigit; anything else would be taken for an upper-case
  // letter.
  return c - 'A' + 10;
}

std::string_view WithoutLeadingZeros(std::string_view digits) {
  while (digits.size() > 1 && digits.front() == '0') digits.remove_prefix(1);
  // The last digit stays even if it is zero, so "000" becomes "0" and not an empty string.
  return digits;
}

// Whether a digit string without leading zeros stands for at most `limit`, written the same way.
bool AtMost(std::string_view digits, std::string_view limit) {
  // Without leading zeros the longer number is the larger, and at equal length text order is
  // number order. This compares numbers of any length without overflow.
  if (digits.size() != limit.size()) return digits.size() < limit.size();
  return digits <= limit;
}

std::string Describe(const std::optional<std::int32_t>& value) {
  return value ? std::to_string(*value) : std::string("fails");
}

}  // namespace

std::optional<std::int32_t> ReferenceParseInteger(std::string_view text) {
  std::size_t at = 0;
  while (at < text.size() && text[at] == ' ') ++at;
  bool minus = false;
  // Takes one sign at most: "+-5" leaves "-5", which fails the digit test below.
  if (at < text.size() && (text[at] == '+' || text[at] == '-')) {
    minus = text[at] == '-';
    ++at;
  }
  const std::string_view rest = text.substr(at);
  std::string_view digits;
  bool hex = false;
  if (!rest.empty() && (rest[0] == '$' || rest[0] == 'x' || rest[0] == 'X')) {
    hex = true;
    digits = rest.substr(1);
  } else if (rest.size() >= 2 && rest[0] == '0' && (rest[1] == 'x' || rest[1] == 'X')) {
    hex = true;
    digits = rest.substr(2);
  } else {
    digits = rest;
  }
  // Also refuses a bare sign or prefix, such as "-" or "0x".
  if (digits.empty()) return std::nullopt;
  if (!std::all_of(digits.begin(), digits.end(), hex ? IsHexDigit : IsDecimalDigit)) {
    return std::nullopt;
  }
  const std::string_view significant = WithoutLeadingZeros(digits);
  if (hex) {
    // Eight hex digits fill 32 bits. Leading zeros were dropped first and do not count.
    if (significant.size() > 8) return std::nullopt;
    std::uint32_t pattern = 0;
    for (const char c : significant)
      pattern = pattern * 16 + static_cast<std::uint32_t>(DigitValue(c));
    // Negates the bit pattern, unsigned so that it cannot overflow: "$FFFFFFFF" is -1, and
    // "-$FFFFFFFF" is 1.
    if (minus) pattern = ~pattern + 1;
    return static_cast<std::int32_t>(pattern);
  }
  // The negative range reaches one further, so "-2147483648" passes and "2147483648" fails. The
  // 64-bit magnitude below holds both.
  if (!AtMost(significant, minus ? "2147483648" : "2147483647")) return std::nullopt;
  std::int64_t magnitude = 0;
  for (const char c : significant) magnitude = magnitude * 10 + DigitValue(c);
  return static_cast<std::int32_t>(minus ? -magnitude : magnitude);
}

std::string ParseInputGenerator::next() {
  std::string text = oneIn(4) ? noise() : structured();
  // Now and then a stray character anywhere.
  if (!text.empty() && oneIn(6)) {
    static constexpr std::string_view kStray = " \t+-$xX0.9aFgZ";
    // The position may equal the size, which appends the character.
    text.insert(text.begin() + below(static_cast<int>(text.size()) + 1),
                kStray[static_cast<std::size_t>(below(static_cast<int>(kStray.size())))]);
  }
  return text;
}

std::string ParseInputGenerator::structured() {
  static constexpr std::string_view kEdges[] = {
      "0",          "1",          "2147483647", "2147483648", "2147483649", "4294967295",
      "4294967296", "9999999999", "16777215",   "16777216",   "7FFFFFFF",   "80000000",
      "FFFFFFFF",   "100000000",  "ffffffff",   "FfFfFfFf",   "0",          "10"};
  std::string text;
  if (oneIn(3)) text += run(" ", 4);
  if (oneIn(10)) text += '\t';
  if (oneIn(2)) text += "+-"[below(2)];
  // Drawn apart from the first sign, so some texts carry two and have to be refused.
  if (oneIn(12)) text += "+-"[below(2)];
  const int radix = below(5);
  const bool hex = radix > 0;
  if (radix == 1) text += '$';
  if (radix == 2) text += "xX"[below(2)];
  if (radix == 3) text += oneIn(2) ? "0x" : "0X";
  if (radix == 4) text += oneIn(2) ? "$" : "0x";
  if (oneIn(3)) text += run("0", 12);
  if (oneIn(2)) {
    // Drawn whatever the radix, so a text without a prefix can get hex letters, which the
    // reference refuses.
    text += kEdges[below(static_cast<int>(std::size(kEdges)))];
  } else {
    text += run(hex ? "0123456789abcdefABCDEF" : "0123456789", oneIn(8) ? 40 : 10);
  }
  if (oneIn(10)) text += run(" \t", 2);
  return text;
}

std::string ParseInputGenerator::noise() {
  return run(" \t+-$xX0123456789abcdefABCDEFgG.,\n", oneIn(10) ? 64 : 8);
}

std::string ParseInputGenerator::run(std::string_view alphabet, int maxLength) {
  std::string text(static_cast<std::size_t>(below(maxLength + 1)), ' ');
  // About a third of the runs repeat one character; a run may also be empty.
  const bool repeat = oneIn(3);
  const char repeated =
      alphabet[static_cast<std::size_t>(below(static_cast<int>(alphabet.size())))];
  for (char& c : text) {
    c = repeat ? repeated
               : alphabet[static_cast<std::size_t>(below(static_cast<int>(alphabet.size())))];
  }
  return text;
}

OracleReport RunParseOracle(std::uint64_t seed, long long cases) {
  ParseInputGenerator generator(seed);
  OracleReport report;
  for (; report.cases < cases; ++report.cases) {
    const std::string text = generator.next();
    const auto expected = ReferenceParseInteger(text);
    const auto actual = ParseInteger(text);
    if (expected) {
      ++report.accepted;
      // An accepted text holds one of these only as its hex prefix.
      if (text.find_first_of("$xX") != std::string::npos) ++report.acceptedHex;
      if (*expected < 0) ++report.acceptedNegative;
    }
    // Two refusals compare equal; a refusal against a value is a mismatch.
    if (expected != actual) {
      ++report.mismatches;
      // Limits the examples only; the mismatches are still counted in full.
      if (report.examples.size() < 10) {
        report.examples.push_back("\"" + text + "\": expected " + Describe(expected) + ", got " +
                                  Describe(actual));
      }
    }
  }
  return report;
}

}  // namespace tintora::test

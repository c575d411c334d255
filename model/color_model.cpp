/*
 * Turns colour words into text and typed text back into numbers. ParseInteger takes off blanks,
 * sign and hex mark and leaves the digits to ParseDigits; a masked notation first rewrites its
 * prefix to "$", so the same parser serves it. A failed parse travels back as an empty optional.
 */
#include "model/color_model.h"

#include <cstdio>
#include <limits>

namespace tintora {

namespace {

char ToLowerAscii(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool IsX(char c) { return c == 'x' || c == 'X'; }

int HexDigitValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

// The limit is checked after each digit, so with the 32-bit limits used here the 64-bit value
// cannot overflow before the check, however long the text is.
std::optional<std::uint64_t> ParseDigits(std::string_view digits, int base, std::uint64_t limit) {
  if (digits.empty()) return std::nullopt;
  std::uint64_t value = 0;
  for (char c : digits) {
    const int d = base == 16 ? HexDigitValue(c) : ((c >= '0' && c <= '9') ? c - '0' : -1);
    if (d < 0) return std::nullopt;
    value = value * static_cast<std::uint64_t>(base) + static_cast<std::uint64_t>(d);
    if (value > limit) return std::nullopt;
  }
  return value;
}

std::uint32_t Identity(std::uint32_t value) { return value; }

}  // namespace

std::string FormatDecimal(std::int32_t value) { return std::to_string(value); }

std::string FormatHex(std::uint32_t value, int digits) {
  char buffer[64];
  // A negative width for "*" would mean left alignment, so it is raised to 0.
  std::snprintf(buffer, sizeof buffer, "%0*X", digits < 0 ? 0 : digits, value);
  return buffer;
}

std::optional<std::int32_t> ParseInteger(std::string_view text) {
  std::size_t i = text.find_first_not_of(' ');
  if (i == std::string_view::npos) return std::nullopt;
  text.remove_prefix(i);

  bool negative = false;
  if (text.front() == '+' || text.front() == '-') {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }

  bool hex = true;
  // A lone sign leaves the text empty here; it then takes the decimal branch, where ParseDigits
  // refuses it. A bare "$" or "0x" fails there too.
  if (!text.empty() && (text.front() == '$' || IsX(text.front()))) {
    text.remove_prefix(1);
  } else if (text.size() >= 2 && text[0] == '0' && IsX(text[1])) {
    text.remove_prefix(2);
  } else {
    hex = false;
  }

  if (hex) {
    const auto pattern = ParseDigits(text, 16, std::numeric_limits<std::uint32_t>::max());
    if (!pattern) return std::nullopt;
    // The negation of a hex pattern wraps; only its 32 bits count.
    const auto bits = static_cast<std::uint32_t>(negative ? 0 - *pattern : *pattern);
    // "$FFFFFFFF" gives -1, and so does "-$1": 0 - 1 in 64 bits, cut to its low 32.
    return static_cast<std::int32_t>(bits);
  }
  // The negative side reaches one further, to -2147483648. The negation below is done in 64 bits
  // because that magnitude does not fit an int32.
  const std::uint64_t limit = negative ? 2147483648u : 2147483647u;
  const auto magnitude = ParseDigits(text, 10, limit);
  if (!magnitude) return std::nullopt;
  const auto m = static_cast<std::int64_t>(*magnitude);
  return static_cast<std::int32_t>(negative ? -m : m);
}

std::string ReplaceFirst(std::string_view text, std::string_view pattern,
                         std::string_view replacement) {
  if (pattern.empty() || pattern.size() > text.size()) return std::string(text);
  for (std::size_t at = 0; at + pattern.size() <= text.size(); ++at) {
    bool match = true;
    for (std::size_t k = 0; k < pattern.size() && match; ++k) {
      match = ToLowerAscii(text[at + k]) == ToLowerAscii(pattern[k]);
    }
    // Put together rather than std::string::replace, which GCC 12 wrongly warns about
    // (-Wrestrict) where it inlines it.
    if (match) {
      return std::string(text.substr(0, at))
          .append(replacement)
          .append(text.substr(at + pattern.size()));
    }
  }
  return std::string(text);
}

WebValue ColorToWebValue(ColorWord color) {
  // The web order holds red where the word holds blue.
  return Rgb(BlueOf(color), GreenOf(color), RedOf(color));
}

ColorWord WebValueToColor(WebValue web) {
  // The same swap: each byte order is the other read backwards.
  return ColorToWebValue(web);
}

std::string DecimalText(ColorWord color) { return FormatDecimal(static_cast<std::int32_t>(color)); }
std::string HexText(ColorWord color) { return kHexNotation.textOfColor(color); }
std::string WebText(ColorWord color) { return kWebNotation.textOfColor(color); }

std::optional<ColorWord> ParseDecimalNotation(std::string_view text) {
  const auto value = ParseInteger(text);
  if (!value) return std::nullopt;
  // ParseInteger takes hex here too, and its sign decides the end: "$1000000" is limited to
  // kMaxColor, but "$FFFFFFFF" reads as -1 and gives 0.
  if (*value < 0) return 0;
  if (*value > static_cast<std::int32_t>(kMaxColor)) return kMaxColor;
  return static_cast<ColorWord>(*value);
}

std::optional<std::int32_t> MaskedNotation::parse(std::string_view displayText) const {
  // In the web notation "#12 456" becomes "$12 456", then "$120456", and parses as 0x120456. The
  // result is still in the notation's own byte order; toColor is not applied here.
  const std::string dollar = ReplaceFirst(displayText, prefix, "$");
  return ParseInteger(ReplaceFirst(dollar, " ", "0"));
}

std::string MaskedNotation::text(std::uint32_t value) const {
  return std::string(prefix) + FormatHex(value, 6);
}

const MaskedNotation kHexNotation{"0x", Identity, Identity};
// Red, the colour word 0x0000FF, becomes 0xFF0000 through ColorToWebValue and reads "#FF0000".
const MaskedNotation kWebNotation{"#", WebValueToColor, ColorToWebValue};

}  // namespace tintora

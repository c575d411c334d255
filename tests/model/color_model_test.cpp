/*
 * Pins integer parsing, the number and colour texts, and the conversion between two byte orders:
 * the colour word with red lowest and the web value with red highest. The parsing rules come
 * first, since the colour notations accept and refuse along the same lines. Each masked notation
 * parses into its own order, so a web text's result has to pass through a conversion before it is
 * a colour, while a hex text's result already is one.
 */
#include "model/color_model.h"

#include <gtest/gtest.h>

#include <climits>

namespace tintora {
namespace {

// An empty expected value means that the text is refused, which differs from a text that reads as
// 0.
struct ParseCase {
  const char* text;
  std::optional<std::int32_t> expected;
};

class ParseIntegerTest : public ::testing::TestWithParam<ParseCase> {};

TEST_P(ParseIntegerTest, AcceptsExactlyTheIntegerSyntax) {
  EXPECT_EQ(ParseInteger(GetParam().text), GetParam().expected) << '"' << GetParam().text << '"';
}

constexpr std::nullopt_t kFails = std::nullopt;

// The limit is on the value, not on the number of digits, so leading zeros are free while
// 2147483648 fails. Plain blanks may lead, a tab may not, and at most one sign stands directly
// before the digits.
INSTANTIATE_TEST_SUITE_P(
    Decimal, ParseIntegerTest,
    ::testing::Values(ParseCase{" 42", 42}, ParseCase{"   7", 7}, ParseCase{"42 ", kFails},
                      ParseCase{"+42", 42}, ParseCase{"-0", 0}, ParseCase{"0009", 9},
                      ParseCase{"-1", -1}, ParseCase{"2147483647", INT_MAX},
                      ParseCase{"2147483648", kFails}, ParseCase{"-2147483648", INT_MIN},
                      ParseCase{"-2147483649", kFails}, ParseCase{"4294967295", kFails},
                      ParseCase{"000000000002147483647", INT_MAX}, ParseCase{"--1", kFails},
                      ParseCase{"+-1", kFails}, ParseCase{"- 1", kFails}, ParseCase{"\t1", kFails},
                      ParseCase{"1 2", kFails}));

// Hex digits fill 32 bits that are then read as signed, so $FFFFFFFF is -1. A minus negates that,
// wrapping at 32 bits: -$FFFFFFFF is 1, and -$80000000 stays INT_MIN. The sign goes before the
// prefix, and a prefix needs at least one digit.
INSTANTIATE_TEST_SUITE_P(
    Hexadecimal, ParseIntegerTest,
    ::testing::Values(ParseCase{"$FF", 255}, ParseCase{"$ff", 255}, ParseCase{"x1F", 31},
                      ParseCase{"X1f", 31}, ParseCase{"0x1F", 31}, ParseCase{"0X1f", 31},
                      ParseCase{"-$10", -16}, ParseCase{"-x10", -16}, ParseCase{"-0x10", -16},
                      ParseCase{"+$10", 16}, ParseCase{" $10", 16}, ParseCase{"$FFFFFFFF", -1},
                      ParseCase{"$80000000", INT_MIN}, ParseCase{"-$FFFFFFFF", 1},
                      ParseCase{"-$80000000", INT_MIN}, ParseCase{"$100000000", kFails},
                      ParseCase{"$0FFFFFFFF", -1}, ParseCase{"$", kFails}, ParseCase{"x", kFails},
                      ParseCase{"0x", kFails}, ParseCase{"00x1", kFails}, ParseCase{"0$1", kFails},
                      ParseCase{"$-1", kFails}, ParseCase{"$ 1", kFails},
                      ParseCase{"$1G", kFails}));

INSTANTIATE_TEST_SUITE_P(Malformed, ParseIntegerTest,
                         ::testing::Values(ParseCase{"", kFails}, ParseCase{" ", kFails},
                                           ParseCase{"+", kFails}, ParseCase{"-", kFails},
                                           ParseCase{"1.5", kFails}, ParseCase{"1e3", kFails},
                                           ParseCase{"abc", kFails}));

TEST(FormatTest, DecimalHasNoPaddingAndASignForNegatives) {
  EXPECT_EQ(FormatDecimal(0), "0");
  EXPECT_EQ(FormatDecimal(16777215), "16777215");
  EXPECT_EQ(FormatDecimal(-5), "-5");
  // INT_MIN has no positive counterpart in 32 bits, so a formatter that negates first and then
  // writes digits would overflow here.
  EXPECT_EQ(FormatDecimal(INT_MIN), "-2147483648");
}

TEST(FormatTest, HexPadsToTheMinimumButNeverCuts) {
  EXPECT_EQ(FormatHex(255, 6), "0000FF");
  EXPECT_EQ(FormatHex(0x123456, 8), "00123456");
  EXPECT_EQ(FormatHex(0xABCDEF, 6), "ABCDEF");
  EXPECT_EQ(FormatHex(0, 8), "00000000");
  // The width is a minimum: eight significant digits stay eight although six were asked for.
  EXPECT_EQ(FormatHex(0xFFFFFFFFu, 6), "FFFFFFFF");
}

TEST(ReplaceFirstTest, ReplacesOnlyTheLeftmostOccurrenceIgnoringCase) {
  EXPECT_EQ(ReplaceFirst("#12 4 6", " ", "0"), "#1204 6");
  EXPECT_EQ(ReplaceFirst("0X12", "0x", "$"), "$12");
  // The match may lie anywhere in the text, not only at its start, and the second "0x" stays as it
  // is.
  EXPECT_EQ(ReplaceFirst("a0xb0x", "0X", "$"), "a$b0x");
  EXPECT_EQ(ReplaceFirst("#123456", " ", "0"), "#123456");
  EXPECT_EQ(ReplaceFirst("", "#", "$"), "");
}

TEST(ByteOrderTest, SwapsRedAndBlueAndDropsTheTopByte) {
  EXPECT_EQ(WebValueToColor(0x80FF00), 0x00FF80u);
  EXPECT_EQ(ColorToWebValue(0x00FF80), 0x80FF00u);
  EXPECT_EQ(ColorToWebValue(0x0000FF), 0xFF0000u);
  // The top byte 0xAB goes, then 0x12 and 0x56 trade places around 0x34, which gives 0x563412.
  EXPECT_EQ(ColorToWebValue(0xAB123456), 0x563412u);
  EXPECT_EQ(WebValueToColor(0xFF123456), 0x563412u);
  // The round trip gives back the same word only while the top byte is 0, as in these five.
  for (ColorWord c : {0u, 1u, 0x123456u, 0xABCDEFu, 0xFFFFFFu}) {
    EXPECT_EQ(WebValueToColor(ColorToWebValue(c)), c);
  }
}

// Red in the low byte; no neighbour and no top byte leaks into a channel.
TEST(ByteOrderTest, PacksAndUnpacksTheChannelsRedLowest) {
  EXPECT_EQ(Rgb(0x3A, 0x7B, 0xD5), 0xD57B3Au);
  EXPECT_EQ(Rgb(255, 0, 0), 0x0000FFu);
  EXPECT_EQ(Rgb(0, 255, 0), 0x00FF00u);
  EXPECT_EQ(Rgb(0, 0, 255), 0xFF0000u);
  EXPECT_EQ(Rgb(255, 255, 255), kMaxColor);
  struct Case {
    ColorWord word;
    int red, green, blue;
  };
  // Channels of 0 beside bytes of 0xFF show an absent mask: 0xFF00FF00 shifted right by 16 is
  // 0xFF00, and only the mask makes its blue 0.
  for (const Case c : {Case{0xD57B3A, 0x3A, 0x7B, 0xD5}, Case{0xABD57B3A, 0x3A, 0x7B, 0xD5},
                       Case{0xFF00FF00, 0, 255, 0}, Case{0x00FF00FF, 255, 0, 255},
                       Case{0xFFFFFFFF, 255, 255, 255}}) {
    EXPECT_EQ(RedOf(c.word), c.red) << std::hex << c.word;
    EXPECT_EQ(GreenOf(c.word), c.green) << std::hex << c.word;
    EXPECT_EQ(BlueOf(c.word), c.blue) << std::hex << c.word;
  }
}

// To the nearest, halves up, exact beyond 32 bits.
TEST(RoundedQuotientTest, RoundsToTheNearestWithHalvesUp) {
  struct Case {
    std::int64_t numerator, denominator, quotient;
  };
  // The pairs sit on both sides of a half: 127 / 255 gives 0 and 128 / 255 gives 1, while 5 / 2 is
  // exactly a half and goes up to 3. The last two have numerators too large for a signed 32-bit
  // integer; (2^40 + 1) / 2 ends in a half and becomes 2^39 + 1.
  for (const Case c :
       {Case{0, 7, 0}, Case{6, 3, 2}, Case{1, 3, 0}, Case{2, 3, 1}, Case{1, 2, 1}, Case{5, 2, 3},
        Case{3, 4, 1}, Case{5, 4, 1}, Case{7, 4, 2}, Case{12, 8, 2}, Case{127, 255, 0},
        Case{128, 255, 1}, Case{(std::int64_t{1} << 40) + 1, 2, (std::int64_t{1} << 39) + 1},
        Case{3'000'000'001, 3, 1'000'000'000}}) {
    EXPECT_EQ(RoundedQuotient(c.numerator, c.denominator), c.quotient)
        << c.numerator << " / " << c.denominator;
  }
}

// decimal and hex write the colour word as it is, web swaps its outer bytes: 0x0080FF gives
// "0x0080FF" but "#FF8000".
struct TextsCase {
  ColorWord color;
  const char* decimal;
  const char* hex;
  const char* web;
};

class ColorTextsTest : public ::testing::TestWithParam<TextsCase> {};

TEST_P(ColorTextsTest, GivesEveryNotation) {
  const TextsCase& c = GetParam();
  EXPECT_EQ(DecimalText(c.color), c.decimal);
  EXPECT_EQ(HexText(c.color), c.hex);
  EXPECT_EQ(WebText(c.color), c.web);
  // Each text reads back as the colour it came from.
  EXPECT_EQ(ParseDecimalNotation(c.decimal), c.color);
  // The masked notations parse to a signed integer, hence the casts. The web one gives the web
  // value, so it is compared with the colour after swapping.
  EXPECT_EQ(kHexNotation.parse(c.hex), static_cast<std::int32_t>(c.color));
  EXPECT_EQ(kWebNotation.parse(c.web), static_cast<std::int32_t>(ColorToWebValue(c.color)));
}

INSTANTIATE_TEST_SUITE_P(WorkedExamples, ColorTextsTest,
                         ::testing::Values(TextsCase{0x000000, "0", "0x000000", "#000000"},
                                           TextsCase{0xFFFFFF, "16777215", "0xFFFFFF", "#FFFFFF"},
                                           TextsCase{0x0000FF, "255", "0x0000FF", "#FF0000"},
                                           TextsCase{0x00FF00, "65280", "0x00FF00", "#00FF00"},
                                           TextsCase{0xFF0000, "16711680", "0xFF0000", "#0000FF"},
                                           TextsCase{0x0080FF, "33023", "0x0080FF", "#FF8000"},
                                           TextsCase{0xABCDEF, "11259375", "0xABCDEF", "#EFCDAB"}));

// A number past either end is moved to that end, 16777216 to 16777215 and -5 to 0; only a text
// that is no integer gives nothing.
TEST(NotationParseTest, DecimalIsLimitedToTheColourRange) {
  EXPECT_EQ(ParseDecimalNotation("16777216"), 16777215u);
  EXPECT_EQ(ParseDecimalNotation("16777215"), 16777215u);
  EXPECT_EQ(ParseDecimalNotation("-5"), 0u);
  EXPECT_EQ(ParseDecimalNotation("0"), 0u);
  EXPECT_EQ(ParseDecimalNotation("$FF"), 255u);
  EXPECT_EQ(ParseDecimalNotation("2147483647"), 16777215u);
  EXPECT_EQ(ParseDecimalNotation(""), std::nullopt);
  EXPECT_EQ(ParseDecimalNotation("12ab"), std::nullopt);
}

// One blank is filled with 0 where it stands, so "# 23456" reads as 0x023456. With six blanks,
// five remain after that and the text is refused.
TEST(NotationParseTest, MaskedTextsReadOnlyTheirFirstBlankAsZero) {
  EXPECT_EQ(kHexNotation.parse("0x12 4 6"), std::nullopt);
  EXPECT_EQ(kHexNotation.parse("0xFFFF0 "), 0xFFFF00);
  EXPECT_EQ(kHexNotation.parse("0X00ab12"), 0xAB12);
  EXPECT_EQ(kWebNotation.parse("#FFFF0 "), 0xFFFF00);
  EXPECT_EQ(WebValueToColor(static_cast<WebValue>(*kWebNotation.parse("#FFFF0 "))), 0x00FFFFu);
  EXPECT_EQ(kWebNotation.parse("#G12345"), std::nullopt);
  EXPECT_EQ(kWebNotation.parse("#      "), std::nullopt);
  EXPECT_EQ(kWebNotation.parse("# 23456"), 0x023456);
}

TEST(NotationParseTest, MaskedTextsWriteTheirPrefixAndSixDigits) {
  EXPECT_EQ(kHexNotation.text(0xA), "0x00000A");
  EXPECT_EQ(kWebNotation.text(0x123456), "#123456");
  // textOfColor swaps the bytes before writing, whereas text writes the value it is given; toColor
  // swaps for the web notation and leaves a hex value alone.
  EXPECT_EQ(kWebNotation.textOfColor(0x563412), "#123456");
  EXPECT_EQ(kHexNotation.toColor(0x563412), 0x563412u);
  EXPECT_EQ(kWebNotation.toColor(0x123456), 0x563412u);
}

}  // namespace
}  // namespace tintora

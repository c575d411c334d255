/*
 * Pins the texts a colour is copied as and the texts accepted when one is dropped. The tables give
 * colours in web order, red in the high byte, and pass them through WebValueToColor, because the
 * tested functions take or return the colour word, which has red in the low byte. Exact strings
 * cover chosen colours, while two sweeps check ranges and spelling over a sample of the rest. The
 * drop tables go by notation, web, hex and decimal, and a last one holds texts that fit none of
 * them.
 */
#include "model/color_exchange.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace tintora {
namespace {

// The last two texts show the colour word, not the web value, so red and blue trade places in
// them: web 0xFF8000 expects "0x0080FF" and its decimal, 0x80 * 256 + 255 = 33023.
struct CopyCase {
  WebValue web;
  // web, rgb(), hsl(), color(display-p3), oklch(), hex, decimal
  std::vector<std::string> texts;
};

// GoogleTest puts the instantiation's name before the suite's, as in PrimariesAndGreys/CopyAsTest,
// so the plain TEST further down can share the name without sharing this fixture.
class CopyAsTest : public ::testing::TestWithParam<CopyCase> {};

TEST_P(CopyAsTest, GivesEveryFormatOfTheColour) {
  // Whole vectors are compared, so the number of texts and their order count as much as the
  // spelling.
  EXPECT_EQ(CopyAsTexts(WebValueToColor(GetParam().web)), GetParam().texts);
}

// Greys keep equal channels in Display P3, which has the same white and transfer curve as sRGB:
// 128 / 255 = 0.50196 gives 0.502 three times. In HSL the same grey has lightness 50.2, written as
// 50%.
INSTANTIATE_TEST_SUITE_P(
    PrimariesAndGreys, CopyAsTest,
    ::testing::Values(CopyCase{0x000000,
                               {"#000000", "rgb(0, 0, 0)", "hsl(0, 0%, 0%)",
                                "color(display-p3 0 0 0)", "oklch(0% 0 0)", "0x000000", "0"}},
                      CopyCase{
                          0xFFFFFF,
                          {"#FFFFFF", "rgb(255, 255, 255)", "hsl(0, 0%, 100%)",
                           "color(display-p3 1 1 1)", "oklch(100% 0 0)", "0xFFFFFF", "16777215"}},
                      CopyCase{0xFF0000,
                               {"#FF0000", "rgb(255, 0, 0)", "hsl(0, 100%, 50%)",
                                "color(display-p3 0.9175 0.2003 0.1386)",
                                "oklch(62.8% 0.2577 29.23)", "0x0000FF", "255"}},
                      CopyCase{0x00FF00,
                               {"#00FF00", "rgb(0, 255, 0)", "hsl(120, 100%, 50%)",
                                "color(display-p3 0.4584 0.9853 0.2983)",
                                "oklch(86.64% 0.2948 142.5)", "0x00FF00", "65280"}},
                      CopyCase{0x0000FF,
                               {"#0000FF", "rgb(0, 0, 255)", "hsl(240, 100%, 50%)",
                                "color(display-p3 0 0 0.9596)", "oklch(45.2% 0.3132 264.05)",
                                "0xFF0000", "16711680"}},
                      CopyCase{0xFFFF00,
                               {"#FFFF00", "rgb(255, 255, 0)", "hsl(60, 100%, 50%)",
                                "color(display-p3 1 1 0.3309)", "oklch(96.8% 0.211 109.77)",
                                "0x00FFFF", "65535"}},
                      CopyCase{0x00FFFF,
                               {"#00FFFF", "rgb(0, 255, 255)", "hsl(180, 100%, 50%)",
                                "color(display-p3 0.4584 0.9853 0.9925)",
                                "oklch(90.54% 0.1546 194.77)", "0xFFFF00", "16776960"}},
                      CopyCase{0xFF00FF,
                               {"#FF00FF", "rgb(255, 0, 255)", "hsl(300, 100%, 50%)",
                                "color(display-p3 0.9175 0.2003 0.9675)",
                                "oklch(70.17% 0.3225 328.36)", "0xFF00FF", "16711935"}},
                      CopyCase{0x808080,
                               {"#808080", "rgb(128, 128, 128)", "hsl(0, 0%, 50%)",
                                "color(display-p3 0.502 0.502 0.502)", "oklch(59.99% 0 0)",
                                "0x808080", "8421504"}}));

// The channels' order in each text, and CSS's rounding: to the nearest, halves up.
INSTANTIATE_TEST_SUITE_P(Rounding, CopyAsTest,
                         ::testing::Values(
                             // hue 30.12
                             CopyCase{0xFF8000,
                                      {"#FF8000", "rgb(255, 128, 0)", "hsl(30, 100%, 50%)",
                                       "color(display-p3 0.9361 0.529 0.1987)",
                                       "oklch(73.19% 0.1858 52.98)", "0x0080FF", "33023"}},
                             // lightness 80.39
                             CopyCase{0xEFCDAB,
                                      {"#EFCDAB", "rgb(239, 205, 171)", "hsl(30, 68%, 80%)",
                                       "color(display-p3 0.9154 0.8088 0.687)",
                                       "oklch(86.87% 0.0593 66.91)", "0xABCDEF", "11259375"}},
                             CopyCase{0x336699,
                                      {"#336699", "rgb(51, 102, 153)", "hsl(210, 50%, 40%)",
                                       "color(display-p3 0.2499 0.3952 0.584)",
                                       "oklch(49.93% 0.0987 250.43)", "0x996633", "10053171"}},
                             // saturation 65.38, lightness 20.39
                             CopyCase{0x123456,
                                      {"#123456", "rgb(18, 52, 86)", "hsl(210, 65%, 20%)",
                                       "color(display-p3 0.1066 0.2009 0.327)",
                                       "oklch(31.92% 0.0725 251.17)", "0x563412", "5649426"}},
                             // saturation 12.5 rounds up
                             CopyCase{0x090807,
                                      {"#090807", "rgb(9, 8, 7)", "hsl(30, 13%, 3%)",
                                       "color(display-p3 0.0346 0.0315 0.0279)",
                                       "oklch(13.53% 0.0032 69.58)", "0x070809", "460809"}},
                             // hue 0.5 rounds up
                             CopyCase{0xC85150,
                                      {"#C85150", "rgb(200, 81, 80)", "hsl(1, 52%, 55%)",
                                       "color(display-p3 0.7285 0.347 0.3298)",
                                       "oklch(59.05% 0.1526 23.43)", "0x5051C8", "5263816"}},
                             // hue 359.5 rounds up to a full turn, which is 0
                             CopyCase{0xC85051,
                                      {"#C85051", "rgb(200, 80, 81)", "hsl(0, 52%, 55%)",
                                       "color(display-p3 0.7283 0.3436 0.3329)",
                                       "oklch(58.94% 0.1536 22.56)", "0x5150C8", "5329096"}},
                             // saturation 0.39 rounds to 0, the hue stays
                             CopyCase{0x7F7F80,
                                      {"#7F7F80", "rgb(127, 127, 128)", "hsl(240, 0%, 50%)",
                                       "color(display-p3 0.498 0.498 0.5016)",
                                       "oklch(59.68% 0.0015 286.35)", "0x807F7F", "8421247"}}));

// Channels and chroma carry at most four decimals, lightness and hue at most two: a channel of 1 /
// 255 = 0.00392 is expected as 0.0039.
struct CssColor4Case {
  WebValue web;
  std::string displayP3;
  std::string oklch;
};

class CssColor4Test : public ::testing::TestWithParam<CssColor4Case> {};

TEST_P(CssColor4Test, GivesDisplayP3AndOklch) {
  // Both functions take the colour word. Given the web value as it stands, the red and blue rows
  // would fail, while green and the greys, the same in either order, would still pass.
  const ColorWord color = WebValueToColor(GetParam().web);
  EXPECT_EQ(DisplayP3Text(color), GetParam().displayP3);
  EXPECT_EQ(OklchText(color), GetParam().oklch);
}

// The primaries as CSS Color 4's own conversions give them; greys, whose hue has no say, with a
// hue of 0; trailing zeros dropped.
INSTANTIATE_TEST_SUITE_P(
    Anchors, CssColor4Test,
    ::testing::Values(
        CssColor4Case{0xFF0000, "color(display-p3 0.9175 0.2003 0.1386)",
                      "oklch(62.8% 0.2577 29.23)"},
        CssColor4Case{0x00FF00, "color(display-p3 0.4584 0.9853 0.2983)",
                      "oklch(86.64% 0.2948 142.5)"},
        CssColor4Case{0x0000FF, "color(display-p3 0 0 0.9596)", "oklch(45.2% 0.3132 264.05)"},
        CssColor4Case{0xFFFFFF, "color(display-p3 1 1 1)", "oklch(100% 0 0)"},
        CssColor4Case{0x000000, "color(display-p3 0 0 0)", "oklch(0% 0 0)"},
        CssColor4Case{0x808080, "color(display-p3 0.502 0.502 0.502)", "oklch(59.99% 0 0)"},
        CssColor4Case{0x010101, "color(display-p3 0.0039 0.0039 0.0039)", "oklch(6.72% 0 0)"}));

// Every colour: channels within 0..1, lightness within 0..100%, hue below a full turn, and no
// "-0" or trailing zero anywhere.
TEST(CssColor4Test, EveryColourGivesTextsInRange) {
  // Whether a number is written without a needless sign or digit. "-0" and "-0.2" fail for how
  // they begin, "0.50" for its last digit and "1." for its bare point; "100" passes, since zeros
  // at the end matter only after a point.
  const auto tidy = [](const std::string& number) {
    return number.find("-0") != 0 && (number.find('.') == std::string::npos ||
                                      (number.back() != '0' && number.back() != '.'));
  };
  // The step adds 5 to the low byte, 3 to the middle one and 1 to the high one, plus carries, so
  // the channels move at different rates. It visits 254 colours, from 0 to 253 * 0x010305 =
  // 0xFFFBF1.
  for (ColorWord color = 0; color <= kMaxColor; color += 0x010305) {
    const std::string p3 = DisplayP3Text(color);
    char r[16], g[16], b[16];
    // The channels are read as text because tidy judges their spelling, which a parsed number
    // would lose. A width of 15 leaves room for the terminating NUL in each 16-byte buffer.
    ASSERT_EQ(std::sscanf(p3.c_str(), "color(display-p3 %15s %15s %15[^)])", r, g, b), 3) << p3;
    for (const char* channel : {r, g, b}) {
      EXPECT_TRUE(tidy(channel) && std::stod(channel) >= 0 && std::stod(channel) <= 1) << p3;
    }
    const std::string oklch = OklchText(color);
    char l[16], c[16], h[16];
    // The lightness is read up to its percent sign, which %% then consumes, so l holds the bare
    // number; the hue is read up to the closing bracket.
    ASSERT_EQ(std::sscanf(oklch.c_str(), "oklch(%15[^%]%% %15s %15[^)])", l, c, h), 3) << oklch;
    EXPECT_TRUE(tidy(l) && tidy(c) && tidy(h)) << oklch;
    // The hue's upper bound is strict: one that rounds up to a full turn has to be written as 0,
    // not 360.
    EXPECT_TRUE(std::stod(l) >= 0 && std::stod(l) <= 100 && std::stod(h) >= 0 && std::stod(h) < 360)
        << oklch;
  }
}

TEST(CopyAsTest, EveryColourGivesTextsInRange) {
  for (ColorWord color = 0; color <= kMaxColor; color += 0x010305) {
    const std::string hsl = HslFunctionText(color);
    int hue = -1, saturation = -1, lightness = -1;
    // %d also demands whole numbers for hue and saturation: in "hsl(30.5, ..." the point does not
    // match the comma, and only one conversion succeeds.
    ASSERT_EQ(std::sscanf(hsl.c_str(), "hsl(%d, %d%%, %d%%)", &hue, &saturation, &lightness), 3)
        << hsl;
    // 359 is the largest hue allowed because 359.5 already rounds up to a full turn, written as 0;
    // the row for 0xC85051 in the table above shows it.
    EXPECT_TRUE(hue >= 0 && hue <= 359 && saturation >= 0 && saturation <= 100 && lightness >= 0 &&
                lightness <= 100)
        << hsl;
  }
}

// The text is a view that carries its own length, so a row can hold a NUL inside, which a C string
// would end at.
struct DropCase {
  std::string_view text;
  std::optional<WebValue> web;  // the colour in web order, nothing when refused
};

class ParseDroppedTextTest : public ::testing::TestWithParam<DropCase> {};

TEST_P(ParseDroppedTextTest, TakesWhatTheFieldsTake) {
  // A refused row has to stay empty here. Turned into a colour, it could not be told from black,
  // which is a valid result.
  const std::optional<ColorWord> expected =
      GetParam().web ? std::optional(WebValueToColor(*GetParam().web)) : std::nullopt;
  // The quotes make blanks at either end of the text visible in a failure message.
  EXPECT_EQ(ParseDroppedText(GetParam().text), expected) << '"' << GetParam().text << '"';
}

constexpr std::nullopt_t kRefused = std::nullopt;

// The prefix must come first and exactly six positions follow it, in either case. Only the first
// blank becomes 0, so "#FFFF0 " reads as 0xFFFF00, while "#12 4 6" keeps a second blank and is
// refused. A sign may not stand in for a digit.
INSTANTIATE_TEST_SUITE_P(
    Web, ParseDroppedTextTest,
    ::testing::Values(DropCase{"#FF8000", 0xFF8000}, DropCase{"#ff8000", 0xFF8000},
                      DropCase{"#000000", 0x000000},
                      // one empty position reads as 0, as in the field
                      DropCase{"#FFFF0 ", 0xFFFF00}, DropCase{"#12 4 6", kRefused},
                      DropCase{"#G12345", kRefused}, DropCase{"#FFF", kRefused},
                      DropCase{"#FF80001", kRefused}, DropCase{"#-12345", kRefused},
                      DropCase{"#+12345", kRefused}, DropCase{" #FF8000", kRefused},
                      DropCase{"#FF8000\n", kRefused}, DropCase{"##FF800", kRefused}));

// The digits are the colour word: "0xFFFF0 " reads as 0xFFFF00, which is 0x00FFFF in web order.
// "0x80FF" is too short for this notation but still gives 33023 as a plain number.
INSTANTIATE_TEST_SUITE_P(
    Hex, ParseDroppedTextTest,
    ::testing::Values(DropCase{"0x0080FF", 0xFF8000}, DropCase{"0X0080ff", 0xFF8000},
                      DropCase{"0xFFFF0 ", 0x00FFFF}, DropCase{"0x12 4 6", kRefused},
                      DropCase{"0xGGGGGG", kRefused}, DropCase{"0x-12345", kRefused},
                      // shorter, it is a number the decimal field takes
                      DropCase{"0x80FF", 0xFF8000}));

// Numbers outside the colour range are limited rather than refused: 16777216 gives white and -5
// black. One that does not fit the integer parser, such as 4294967296, is refused instead. A blank
// may lead but not follow, and 42 = 0x2A lands in the red channel, hence 0x2A0000.
INSTANTIATE_TEST_SUITE_P(Decimal, ParseDroppedTextTest,
                         ::testing::Values(DropCase{"33023", 0xFF8000}, DropCase{"0", 0x000000},
                                           DropCase{"16777215", 0xFFFFFF},
                                           DropCase{"16777216", 0xFFFFFF}, DropCase{"-5", 0x000000},
                                           DropCase{" 42", 0x2A0000}, DropCase{"$FF", 0xFF0000},
                                           DropCase{"x1F", 0x1F0000}, DropCase{"42 ", kRefused},
                                           DropCase{"", kRefused}, DropCase{"1.5", kRefused},
                                           DropCase{"4294967296", kRefused}));

// A no-break space before a number, and a text with a NUL inside.
constexpr std::string_view kNoBreakSpace42 =
    "\xC2\xA0"
    "42";
// The length is given because a view built from the pointer alone would end at the NUL and hold
// "4", a valid number. The literal is split since "\02" would be read as a single octal escape.
constexpr std::string_view kNulInside(
    "4\0"
    "2",
    3);

// Copying and dropping are not symmetrical: the rgb() and hsl() texts that a copy offers are
// refused here, as are colour names. A no-break space does not count as the leading blank that "
// 42" may have.
INSTANTIATE_TEST_SUITE_P(OtherTexts, ParseDroppedTextTest,
                         ::testing::Values(DropCase{"rgb(255, 128, 0)", kRefused},
                                           DropCase{"hsl(30, 100%, 50%)", kRefused},
                                           DropCase{"orange", kRefused}, DropCase{"Red", kRefused},
                                           DropCase{kNoBreakSpace42, kRefused},
                                           DropCase{kNulInside, kRefused}));

}  // namespace
}  // namespace tintora

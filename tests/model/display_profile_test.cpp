// The conversion from a monitor's profile to sRGB, over real profiles that Debian ships
// (colord-data, icc-profiles-free, libgs-common), against Little CMS's own calculator transicc
// (liblcms2-utils), run here on the same colours, and against plain matrix and curve arithmetic.
#include "model/color_management/display_profile.h"
#include "model/color_management/pixel_pick.h"

#include <gtest/gtest.h>
#include <lcms2.h>
#include <unistd.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "tests/support/color_values.h"
#include "tests/support/icc_files.h"

namespace tintora {

// Gives refusals a name in failure messages. It stands in tintora, outside the unnamed namespace,
// so that argument-dependent lookup finds it from GoogleTest's own code.
std::ostream& operator<<(std::ostream& out, ProfileRefusal refusal) {
  switch (refusal) {
    case ProfileRefusal::kNotRgbDisplay:
      return out << "NotRgbDisplay";
    case ProfileRefusal::kUnreadable:
      return out << "Unreadable";
    case ProfileRefusal::kTruncated:
      return out << "Truncated";
    case ProfileRefusal::kTooLarge:
      return out << "TooLarge";
  }
  // Reached only by a value that is none of the enumerators. With no default label above,
  // compilers can warn when a new enumerator has no case.
  return out << "?";
}

namespace {

using test::kColordFolder;
using test::kIccFolder;
using test::ReadIccFile;

// Red sits in the low byte: 0xD57B3A splits into 0x3A, 0x7B and 0xD5. The masks keep a
// neighbouring channel or the top byte out.
int Red(ColorWord c) { return static_cast<int>(c & 0xFF); }
int Green(ColorWord c) { return static_cast<int>((c >> 8) & 0xFF); }
int Blue(ColorWord c) { return static_cast<int>((c >> 16) & 0xFF); }

// Every channel within one step of the other colour's.
::testing::AssertionResult WithinOneStep(ColorWord actual, const std::array<double, 3>& expected) {
  const std::array<int, 3> channels = {Red(actual), Green(actual), Blue(actual)};
  for (int i = 0; i < 3; ++i) {
    // The reference values are unbounded, but a colour word holds only 0..255, so a wanted -12.3
    // is compared as 0. The tolerance then applies to the fraction: 128 passes against 127.2 and
    // fails against 126.9.
    const double wanted = std::clamp(expected[i], 0.0, 255.0);
    if (std::abs(channels[i] - wanted) > 1.0) {
      return ::testing::AssertionFailure() << WebText(actual) << " against " << expected[0] << " "
                                           << expected[1] << " " << expected[2];
    }
  }
  return ::testing::AssertionSuccess();
}

// The colours of the comparison: every mix of six levels per channel, and some odd ones.
std::vector<ColorWord> Samples() {
  std::vector<ColorWord> colors;
  // Steps of 51 give 0, 51, 102, 153, 204 and 255, both ends included: 216 mixes, and 221 colours
  // with the five below.
  for (int r = 0; r <= 255; r += 51) {
    for (int g = 0; g <= 255; g += 51) {
      for (int b = 0; b <= 255; b += 51) colors.push_back(Rgb(r, g, b));
    }
  }
  for (ColorWord c : {Rgb(1, 2, 3), Rgb(128, 128, 128), Rgb(254, 1, 127), Rgb(0xFF, 0xAC, 0x33),
                      Rgb(17, 200, 99)}) {
    colors.push_back(c);
  }
  return colors;
}

// transicc's answer for each colour: relative colorimetric to its built-in sRGB, unbounded
// floating point on 0..255, as this program converts.
std::vector<std::array<double, 3>> Transicc(const std::string& profile,
                                            const std::vector<ColorWord>& colors) {
  // ctest runs each profile's case as a process of its own, side by side: a file of each's own.
  const std::string input =
      ::testing::TempDir() + "transicc_input_" + std::to_string(getpid()) + ".txt";
  {
    // The inner scope closes the stream, and so flushes it, before transicc opens the file;
    // otherwise lines still in the buffer would not be read.
    std::ofstream out(input);
    for (ColorWord c : colors) out << Red(c) << ' ' << Green(c) << ' ' << Blue(c) << '\n';
  }
  // The quotes around *sRGB keep the shell from expanding the asterisk as a file pattern.
  const std::string command =
      "transicc -t1 -i '" + profile + "' -o '*sRGB' -n < '" + input + "' 2>/dev/null";
  // popen starts a shell, so it succeeds even when transicc is not installed; that shows later, in
  // the exit status and in a list that is too short.
  FILE* pipe = popen(command.c_str(), "r");
  std::vector<std::array<double, 3>> values;
  // An empty list is enough to report this: the caller asserts that there is one answer per
  // colour.
  if (pipe == nullptr) return values;
  std::array<double, 3> v = {};
  while (std::fscanf(pipe, "%lf %lf %lf", &v[0], &v[1], &v[2]) == 3) values.push_back(v);
  // pclose waits for the command to end, so the input file is removed only once nothing reads it
  // any more.
  const int status = pclose(pipe);
  std::remove(input.c_str());
  EXPECT_EQ(status, 0) << "transicc failed (Debian package liblcms2-utils)";
  return values;
}

// Whether a value on 0..255 lies outside sRGB by more than rounding; nothing where it lies so
// close to that edge that two computations may fall on either side.
std::optional<bool> ClippedOnScale(const std::array<double, 3>& v) {
  bool clipped = false;
  for (double channel : v) {
    // Positive where the channel lies more than half a step outside 0..255, which is where
    // rounding can no longer bring it back. -0.7 gives 0.2 and counts as clipped, 255.3 gives -0.2
    // and does not.
    const double beyond = std::max(-0.5 - channel, channel - 255.5);
    // A single channel this close to the edge, such as 255.52 with 0.02 beyond, leaves the whole
    // colour undecided, even if another channel is far outside.
    if (std::abs(beyond) < 0.05) return std::nullopt;
    if (beyond > 0) clipped = true;
  }
  return clipped;
}

// description is the text the opened profile must report for itself; path also serves as the row's
// name in test output.
struct AgreementCase {
  std::string path;
  std::string description;
};

// Without this, GoogleTest would print the parameter as raw bytes.
std::ostream& operator<<(std::ostream& out, const AgreementCase& c) { return out << c.path; }

class TransiccAgreementTest : public ::testing::TestWithParam<AgreementCase> {};

TEST_P(TransiccAgreementTest, AgreesWithinOneStepPerChannel) {
  const OpenedProfile opened = OpenDisplayProfile(ReadIccFile(GetParam().path));
  // An assertion rather than an expectation, as the next lines use the profile.
  ASSERT_NE(opened.profile, nullptr) << opened.refusal;
  EXPECT_EQ(opened.profile->description(), GetParam().description);
  const std::vector<ColorWord> colors = Samples();
  const auto expected = Transicc(GetParam().path, colors);
  // The loop reads both lists by the same index, so a shorter answer from transicc has to stop the
  // test here.
  ASSERT_EQ(expected.size(), colors.size()) << "transicc (Debian package liblcms2-utils)";
  int clipped = 0;
  for (std::size_t i = 0; i < colors.size(); ++i) {
    const ConvertedColor converted = opened.profile->toSrgb(colors[i]);
    EXPECT_TRUE(WithinOneStep(converted.color, expected[i])) << "from " << WebText(colors[i]);
    // An undecided colour skips only the check of the clipped flag; its channels have been
    // compared already.
    if (const auto wanted = ClippedOnScale(expected[i])) {
      EXPECT_EQ(converted.clipped, *wanted) << "from " << WebText(colors[i]);
    }
    clipped += converted.clipped ? 1 : 0;
  }
  // The count goes into the test report for information; no particular number is expected.
  RecordProperty("clipped", clipped);
}

INSTANTIATE_TEST_SUITE_P(
    DebianProfiles, TransiccAgreementTest,
    ::testing::Values(
        AgreementCase{kIccFolder + "sRGB.icc", "sRGB"},
        AgreementCase{kColordFolder + "sRGB.icc", "sRGB"},
        AgreementCase{kColordFolder + "AdobeRGB1998.icc", "Compatible with Adobe RGB (1998)"},
        AgreementCase{kIccFolder + "compatibleWithAdobeRGB1998.icc",
                      "Compatible with Adobe RGB (1998)"},
        AgreementCase{kColordFolder + "WideGamutRGB.icc", "Wide Gamut RGB"},
        AgreementCase{kColordFolder + "ProPhotoRGB.icc", "ProPhoto RGB"},
        AgreementCase{kColordFolder + "SwappedRedAndGreen.icc", "Swapped Red and Green"},
        AgreementCase{kColordFolder + "Rec709.icc", "Rec. 709"}));

// Both sRGB profiles are the sRGB that the conversion leads to: every colour stays itself.
TEST(DisplayProfileTest, SrgbProfilesGiveEachColourWithinOneStep) {
  for (const std::string& path : {kIccFolder + "sRGB.icc", kColordFolder + "sRGB.icc"}) {
    const OpenedProfile opened = OpenDisplayProfile(ReadIccFile(path));
    ASSERT_NE(opened.profile, nullptr) << path;
    // Steps of 15 reach both 0 and 255, giving 18 levels per channel and 5832 colours per profile.
    // The assertions inside stop at the first wrong colour instead of reporting each one.
    for (int r = 0; r <= 255; r += 15) {
      for (int g = 0; g <= 255; g += 15) {
        for (int b = 0; b <= 255; b += 15) {
          const ConvertedColor converted = opened.profile->toSrgb(Rgb(r, g, b));
          ASSERT_TRUE(WithinOneStep(converted.color, {double(r), double(g), double(b)})) << path;
          // White and the full primaries lie on the very edge of sRGB, so this also demands that a
          // tiny excess from the arithmetic is not taken for clipping.
          ASSERT_FALSE(converted.clipped) << path << " " << WebText(Rgb(r, g, b));
        }
      }
    }
  }
}

// A profile that swaps two channels cannot be mistaken for one that does nothing.
TEST(DisplayProfileTest, SwappedRedAndGreenSwapsThem) {
  const OpenedProfile opened =
      OpenDisplayProfile(ReadIccFile(kColordFolder + "SwappedRedAndGreen.icc"));
  ASSERT_NE(opened.profile, nullptr);
  // Compared exactly, flag included. The red channel comes out as 1 rather than 0, and the pick
  // and slot tests below expect the same Rgb(1, 255, 0).
  EXPECT_EQ(opened.profile->toSrgb(Rgb(255, 0, 0)), (ConvertedColor{Rgb(1, 255, 0), false}));
  EXPECT_TRUE(WithinOneStep(opened.profile->toSrgb(Rgb(0, 255, 0)).color, {255, 0, 0}));
  EXPECT_TRUE(WithinOneStep(opened.profile->toSrgb(Rgb(0, 0, 255)).color, {0, 0, 255}));
}

// A wide-gamut monitor's saturated primaries lie outside sRGB; its greys do not.
TEST(DisplayProfileTest, WideGamutPrimariesAreClipped) {
  // Red and green are tested at full strength, where the wide gamut exceeds sRGB. Equal channels
  // stay neutral, and a neutral colour between black and white lies inside both gamuts.
  const OpenedProfile opened = OpenDisplayProfile(ReadIccFile(kColordFolder + "WideGamutRGB.icc"));
  ASSERT_NE(opened.profile, nullptr);
  EXPECT_TRUE(opened.profile->toSrgb(Rgb(255, 0, 0)).clipped);
  EXPECT_TRUE(opened.profile->toSrgb(Rgb(0, 255, 0)).clipped);
  EXPECT_FALSE(opened.profile->toSrgb(Rgb(128, 128, 128)).clipped);
  EXPECT_FALSE(opened.profile->toSrgb(Rgb(255, 255, 255)).clipped);
}

// --- The same conversion by hand, for a matrix-shaper profile with gamma curves.

using Matrix = std::array<std::array<double, 3>, 3>;
using Vector = std::array<double, 3>;

Vector Times(const Matrix& m, const Vector& v) {
  return {m[0][0] * v[0] + m[0][1] * v[1] + m[0][2] * v[2],
          m[1][0] * v[0] + m[1][1] * v[1] + m[1][2] * v[2],
          m[2][0] * v[0] + m[2][1] * v[1] + m[2][2] * v[2]};
}

// The product applies b first and then a, so chains of Times read from right to left.
Matrix Times(const Matrix& a, const Matrix& b) {
  Matrix m = {};
  for (int i = 0; i < 3; ++i) {
    for (int j = 0; j < 3; ++j) {
      for (int k = 0; k < 3; ++k) m[i][j] += a[i][k] * b[k][j];
    }
  }
  return m;
}

// The inverse by cofactors; the matrix must have a determinant other than 0, which is not checked.
Matrix Inverse(const Matrix& m) {
  const double det = m[0][0] * (m[1][1] * m[2][2] - m[1][2] * m[2][1]) -
                     m[0][1] * (m[1][0] * m[2][2] - m[1][2] * m[2][0]) +
                     m[0][2] * (m[1][0] * m[2][1] - m[1][1] * m[2][0]);
  Matrix inverse;
  for (int i = 0; i < 3; ++i) {
    for (int j = 0; j < 3; ++j) {
      // Rows come from j and columns from i, which transposes the cofactors. Counting round modulo
      // 3 also supplies their signs: for i = 0, j = 1 the rows are 2, 0 and the columns 1, 2,
      // giving m[2][1] * m[0][2] - m[2][2] * m[0][1], already negated.
      const int r0 = (j + 1) % 3, r1 = (j + 2) % 3, c0 = (i + 1) % 3, c1 = (i + 2) % 3;
      inverse[i][j] = (m[r0][c0] * m[r1][c1] - m[r0][c1] * m[r1][c0]) / det;
    }
  }
  return inverse;
}

Matrix Diagonal(const Vector& v) { return {{{v[0], 0, 0}, {0, v[1], 0}, {0, 0, v[2]}}}; }

// Scaled to a luminance Y of 1, so y must not be 0. The white 0.3127, 0.3290 becomes about 0.9505,
// 1, 1.0891.
Vector XyzOfChromaticity(double x, double y) { return {x / y, 1.0, (1 - x - y) / y}; }

// sRGB's primaries and D65 white, adapted to the profile connection space's D50 with Bradford's
// cone response: the matrix from linear sRGB to XYZ D50.
Matrix SrgbToD50() {
  const Vector white = XyzOfChromaticity(0.3127, 0.3290);
  Matrix primaries;
  const std::array<Vector, 3> xyz = {XyzOfChromaticity(0.64, 0.33), XyzOfChromaticity(0.30, 0.60),
                                     XyzOfChromaticity(0.15, 0.06)};
  // Each primary becomes a column, so that multiplying by linear red, green and blue adds up the
  // three primaries.
  for (int i = 0; i < 3; ++i) {
    for (int j = 0; j < 3; ++j) primaries[i][j] = xyz[j][i];
  }
  // The chromaticities leave each primary's strength open. These factors make red, green and blue
  // at 1 add up to exactly the white.
  const Vector scale = Times(Inverse(primaries), white);
  const Matrix toD65 = Times(primaries, Diagonal(scale));
  const Matrix bradford = {
      {{0.8951, 0.2664, -0.1614}, {-0.7502, 1.7135, 0.0367}, {0.0389, -0.0685, 1.0296}}};
  const Vector d50 = {0.9642, 1.0, 0.8249};
  // Both whites are taken to cone responses, and their ratios scale each response separately. The
  // product below thus goes into cone space, scales, and comes back, which maps the D65 white onto
  // D50.
  const Vector from = Times(bradford, white);
  const Vector to = Times(bradford, d50);
  const Matrix adapt =
      Times(Inverse(bradford),
            Times(Diagonal({to[0] / from[0], to[1] / from[1], to[2] / from[2]}), bradford));
  return Times(adapt, toD65);
}

// The straight part near black also takes negative values, so pow is not called with a negative
// base. The two parts meet at about 0.0405.
double SrgbEncoded(double linear) {
  return linear <= 0.0031308 ? 12.92 * linear : 1.055 * std::pow(linear, 1 / 2.4) - 0.055;
}

// ICC numbers are big-endian. Each byte is widened before its shift, as a plain byte would become
// a signed int and a shift by 24 could reach the sign bit. Four bytes must be present from at
// onwards.
std::uint32_t Be32(const std::vector<std::uint8_t>& b, std::size_t at) {
  return std::uint32_t{b[at]} << 24 | std::uint32_t{b[at + 1]} << 16 |
         std::uint32_t{b[at + 2]} << 8 | b[at + 3];
}

// The tag's data by its signature; empty where the profile has no such tag.
std::vector<std::uint8_t> Tag(const std::vector<std::uint8_t>& bytes, std::string_view name) {
  // The four characters of the name, read as one big-endian number, are the signature: "rXYZ" is
  // 0x7258595A.
  const std::uint32_t signature = Be32({name.begin(), name.end()}, 0);
  // The tag count follows the 128-byte header, and the table starts at 132 with 12 bytes per
  // entry: signature, offset, size. The third entry is therefore at 156. Offsets count from the
  // start of the profile and are used unchecked, so this suits only well-formed profiles.
  for (std::uint32_t i = 0; i < Be32(bytes, 128); ++i) {
    const std::size_t entry = 132 + 12 * i;
    if (Be32(bytes, entry) != signature) continue;
    const auto offset = Be32(bytes, entry + 4);
    return {bytes.begin() + offset, bytes.begin() + offset + Be32(bytes, entry + 8)};
  }
  return {};
}

// A signed number with 16 bits after the point. The cast before the division is what lets negative
// values through; 0x0000F6D6 is 63190 / 65536, about 0.9642.
double S15Fixed16(const std::vector<std::uint8_t>& b, std::size_t at) {
  return static_cast<std::int32_t>(Be32(b, at)) / 65536.0;
}

// Computes the expected colours from the profile's own tags, without Little CMS: gamma per
// channel, the colorant matrix to D50, the inverse sRGB matrix, then the sRGB curve. It holds only
// for a profile with one gamma per channel, which the assertions on the curve tags ensure.
TEST(DisplayProfileTest, MatrixShaperAgreesWithItsOwnMatrixAndCurves) {
  const std::string path = kIccFolder + "compatibleWithAdobeRGB1998.icc";
  const std::vector<std::uint8_t> bytes = ReadIccFile(path);
  Matrix toD50;
  const std::array<std::string_view, 3> colorants = {"rXYZ", "gXYZ", "bXYZ"};
  const std::array<std::string_view, 3> curves = {"rTRC", "gTRC", "bTRC"};
  std::array<double, 3> gamma = {};
  for (int column = 0; column < 3; ++column) {
    const auto xyz = Tag(bytes, colorants[column]);
    // Four bytes of type, four reserved and three numbers of four bytes make 20, so the numbers
    // start at byte 8. Each colorant fills one column of the matrix.
    ASSERT_EQ(xyz.size(), 20u);
    for (int row = 0; row < 3; ++row) toD50[row][column] = S15Fixed16(xyz, 8 + 4 * row);
    // A 'curv' of one entry is a pure gamma, as u8Fixed8.
    const auto curve = Tag(bytes, curves[column]);
    // Eight bytes of type and reserve, four of entry count and a single two-byte entry make 14.
    ASSERT_EQ(curve.size(), 14u);
    ASSERT_EQ(Be32(curve, 8), 1u);
    // The high byte is the whole part and the low byte counts 256ths: 0x0233 would be 563 / 256,
    // about 2.2.
    gamma[column] = (curve[12] << 8 | curve[13]) / 256.0;
  }
  // From right to left: linear monitor values to XYZ D50, then back out to linear sRGB. Both sides
  // share the D50 white, so no further adaptation is needed.
  const Matrix toSrgb = Times(Inverse(SrgbToD50()), toD50);

  const OpenedProfile opened = OpenDisplayProfile(bytes);
  ASSERT_NE(opened.profile, nullptr);
  for (const ColorWord color : Samples()) {
    const Vector linear = {std::pow(Red(color) / 255.0, gamma[0]),
                           std::pow(Green(color) / 255.0, gamma[1]),
                           std::pow(Blue(color) / 255.0, gamma[2])};
    const Vector srgb = Times(toSrgb, linear);
    // Left unbounded on purpose of the checks below: ClippedOnScale needs the excess, and
    // WithinOneStep does its own clamping.
    Vector expected;
    for (int i = 0; i < 3; ++i) {
      // Below black the curve goes on as its straight part, as Little CMS's unbounded one does.
      expected[i] = 255 * (srgb[i] < 0 ? 12.92 * srgb[i] : SrgbEncoded(srgb[i]));
    }
    const ConvertedColor converted = opened.profile->toSrgb(color);
    EXPECT_TRUE(WithinOneStep(converted.color, expected)) << "from " << WebText(color);
    if (const auto clipped = ClippedOnScale(expected)) {
      EXPECT_EQ(converted.clipped, *clipped) << "from " << WebText(color);
    }
  }
}

// --- Bytes that give no conversion.

struct RefusalCase {
  // Also the suffix of the test's name, so it has to be unique and made of letters, digits and
  // underscores only.
  std::string name;
  std::vector<std::uint8_t> bytes;
  ProfileRefusal refusal;
};

std::ostream& operator<<(std::ostream& out, const RefusalCase& c) { return out << c.name; }

// Takes over the profile and closes it, so the caller must not use the handle again. The first
// save, with no buffer, only reports the size; the second fills the bytes.
std::vector<std::uint8_t> Saved(cmsHPROFILE profile) {
  cmsUInt32Number size = 0;
  cmsSaveProfileToMem(profile, nullptr, &size);
  std::vector<std::uint8_t> bytes(size);
  cmsSaveProfileToMem(profile, bytes.data(), &size);
  cmsCloseProfile(profile);
  return bytes;
}

// An RGB to RGB device link: RGB data like a monitor's, yet no monitor profile.
std::vector<std::uint8_t> RgbDeviceLink() {
  cmsHPROFILE srgb = cmsCreate_sRGBProfile();
  cmsHTRANSFORM transform =
      cmsCreateTransform(srgb, TYPE_RGB_8, srgb, TYPE_RGB_8, INTENT_RELATIVE_COLORIMETRIC, 0);
  // The link is a profile of its own, so the transform and the sRGB profile can be released before
  // it is saved.
  cmsHPROFILE link = cmsTransform2DeviceLink(transform, 4.3, 0);
  cmsDeleteTransform(transform);
  cmsCloseProfile(srgb);
  return Saved(link);
}

std::vector<std::uint8_t> FirstBytes(const std::string& path, std::size_t count) {
  std::vector<std::uint8_t> bytes = ReadIccFile(path);
  // The smaller count keeps resize from padding a short file with zeros, so the result is a true
  // beginning of it.
  bytes.resize(std::min(count, bytes.size()));
  return bytes;
}

// count zero bytes but for a header that declares size bytes.
std::vector<std::uint8_t> DeclaringSize(std::uint32_t size, std::size_t count) {
  std::vector<std::uint8_t> bytes(count, 0);
  // The declared size is the header's first field, high byte first: 4096 = 0x1000 becomes 00 00 10
  // 00.
  for (int i = 0; i < 4; ++i) bytes[i] = static_cast<std::uint8_t>(size >> (24 - 8 * i));
  return bytes;
}

std::vector<RefusalCase> RefusalCases() {
  std::vector<std::uint8_t> garbage(4096);
  for (std::size_t i = 0; i < garbage.size(); ++i) garbage[i] = static_cast<std::uint8_t>(i * 7);
  // Left alone, the pattern would begin 00 07 0E 15 and declare 462357 bytes, far more than the
  // 4096 present, so it would be refused for its size. With a matching size and no tags, only the
  // content is left to refuse.
  garbage[0] = 0, garbage[1] = 0, garbage[2] = 0x10, garbage[3] = 0;  // 4096 bytes declared
  garbage[128] = garbage[129] = garbage[130] = garbage[131] = 0;      // and no tags
  std::vector<std::uint8_t> srgb = ReadIccFile(kIccFolder + "sRGB.icc");
  std::vector<std::uint8_t> tagPastEnd = srgb;
  // Entries start at 132 with the signature, so this is the high byte of the offset, which becomes
  // at least 0x7F000000.
  tagPastEnd[132 + 4] = 0x7F;  // the first tag's offset far beyond the profile
  std::vector<std::uint8_t> unknownSpace = srgb;
  // The header keeps the colour space at byte 16 and the profile class at byte 12, four bytes
  // each; changing one at a time shows that either is enough for a refusal.
  std::fill_n(unknownSpace.begin() + 16, 4, 0xD7);  // a colour space no one has defined
  std::vector<std::uint8_t> unknownClass = srgb;
  std::fill_n(unknownClass.begin() + 12, 4, 0xD7);
  // The counts 3461 and 6921 must stay below the length of sRGB.icc, because FirstBytes would
  // otherwise return the whole profile. The row with 4096 bytes that declares more than the limit
  // is both short and too large, and expects kTooLarge, so the limit takes precedence over
  // truncation.
  return {
      {"grey", ReadIccFile(kIccFolder + "Gray.icc"), ProfileRefusal::kNotRgbDisplay},
      {"grey_lab", ReadIccFile(kIccFolder + "Gray-CIE_L.icc"), ProfileRefusal::kNotRgbDisplay},
      {"cmyk", ReadIccFile(kIccFolder + "ghostscript/default_cmyk.icc"),
       ProfileRefusal::kNotRgbDisplay},
      {"lab_space", ReadIccFile(kIccFolder + "ITULab.icc"), ProfileRefusal::kNotRgbDisplay},
      {"lab_display", ReadIccFile(kIccFolder + "LCMSLABI.ICM"), ProfileRefusal::kNotRgbDisplay},
      {"abstract", ReadIccFile(kIccFolder + "CineLogCurve.icc"), ProfileRefusal::kNotRgbDisplay},
      {"named_colors", ReadIccFile(kColordFolder + "Crayons.icc"), ProfileRefusal::kNotRgbDisplay},
      {"rgb_device_link", RgbDeviceLink(), ProfileRefusal::kNotRgbDisplay},
      {"unknown_color_space", unknownSpace, ProfileRefusal::kNotRgbDisplay},
      {"unknown_class", unknownClass, ProfileRefusal::kNotRgbDisplay},
      {"empty", {}, ProfileRefusal::kTruncated},
      {"part_of_a_header", FirstBytes(kIccFolder + "sRGB.icc", 100), ProfileRefusal::kTruncated},
      {"half_of_srgb", FirstBytes(kIccFolder + "sRGB.icc", 3461), ProfileRefusal::kTruncated},
      {"all_but_one_byte", FirstBytes(kIccFolder + "sRGB.icc", 6921), ProfileRefusal::kTruncated},
      {"tag_past_the_end", tagPastEnd, ProfileRefusal::kTruncated},
      {"declares_too_much", DeclaringSize(kMaxProfileBytes + 1, 4096), ProfileRefusal::kTooLarge},
      {"too_many_bytes", DeclaringSize(kMaxProfileBytes + 1, kMaxProfileBytes + 1),
       ProfileRefusal::kTooLarge},
      {"garbage", garbage, ProfileRefusal::kUnreadable},
      {"tiny_declared_size", DeclaringSize(16, 4096), ProfileRefusal::kUnreadable},
  };
}

class RefusalTest : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(RefusalTest, RefusesWithItsReason) {
  const OpenedProfile opened = OpenDisplayProfile(GetParam().bytes);
  // A refusal has two halves: no profile to convert with, and the reason.
  EXPECT_EQ(opened.profile, nullptr);
  EXPECT_EQ(opened.refusal, GetParam().refusal);
}

INSTANTIATE_TEST_SUITE_P(Bytes, RefusalTest, ::testing::ValuesIn(RefusalCases()),
                         [](const auto& info) { return info.param.name; });

// The largest profile allowed is still read: the limit refuses only what lies beyond it.
TEST(DisplayProfileTest, AProfileFollowedByPaddingUpToTheLimitOpens) {
  std::vector<std::uint8_t> bytes = ReadIccFile(kColordFolder + "AdobeRGB1998.icc");
  // The header still declares the profile's own size, so the zeros after it must be ignored. The
  // total is exactly kMaxProfileBytes, where RefusalCases has one byte more refused.
  bytes.resize(kMaxProfileBytes, 0);
  EXPECT_NE(OpenDisplayProfile(bytes).profile, nullptr);
}

// What a pick gives, and what the loupe says of it, for every kind of monitor: written out, so
// that a reordering or a lost line shows.
TEST(PickPixelTest, ConvertsOnlyInSrgbModeAndOnlyThroughAProfile) {
  using Label = LoupeLine::Label;
  const OpenedProfile swapped =
      OpenDisplayProfile(ReadIccFile(kColordFolder + "SwappedRedAndGreen.icc"));
  const OpenedProfile wide = OpenDisplayProfile(ReadIccFile(kColordFolder + "WideGamutRGB.icc"));
  ASSERT_NE(swapped.profile, nullptr);
  ASSERT_NE(wide.profile, nullptr);
  const ColorWord red = Rgb(255, 0, 0);
  const ColorWord swappedRed = Rgb(1, 255, 0);
  // Taken from the profile itself, since the row below is about the label and the order of lines,
  // not about the converted value.
  const ColorWord wideRed = wide.profile->toSrgb(red).color;
  // The three states of a monitor: no profile, one refused with its reason, and one that converts
  // and has no reason.
  const MonitorProfile none{};
  const MonitorProfile refused{nullptr, ProfileRefusal::kTruncated};
  const MonitorProfile swapping{swapped.profile, std::nullopt};
  const MonitorProfile wideGamut{wide.profile, std::nullopt};
  struct Case {
    const char* what;
    PickAs mode;
    std::uint32_t pixel;
    // A reference, so the monitors above have to be declared before the cases and outlive them.
    const MonitorProfile& profile;
    PixelPick pick;
  };
  // The first line belongs to the colour picked and the second to the other reading, so the mode
  // decides their order. Without a usable profile, sRGB mode falls back to the screen colour and a
  // second line without a colour says why. An unread pixel comes back as it is, with no lines,
  // even where a profile exists.
  const Case cases[] = {
      {"screen, no profile", PickAs::kScreen, red, none, {red, {}}},
      {"screen, refused", PickAs::kScreen, red, refused, {red, {}}},
      {"screen, profile",
       PickAs::kScreen,
       red,
       swapping,
       {red, {{Label::kScreen, red}, {Label::kSrgb, swappedRed}}}},
      {"sRGB, profile",
       PickAs::kSrgb,
       red,
       swapping,
       {swappedRed, {{Label::kSrgb, swappedRed}, {Label::kScreen, red}}}},
      {"sRGB, wide gamut",
       PickAs::kSrgb,
       red,
       wideGamut,
       {wideRed, {{Label::kOutsideSrgb, wideRed}, {Label::kScreen, red}}}},
      {"sRGB, no profile",
       PickAs::kSrgb,
       red,
       none,
       {red, {{Label::kScreen, red}, {Label::kNoProfile, std::nullopt}}}},
      {"sRGB, refused",
       PickAs::kSrgb,
       red,
       refused,
       {red, {{Label::kScreen, red}, {Label::kUnusableProfile, std::nullopt}}}},
      {"sRGB, unread", PickAs::kSrgb, kUnreadPixel, swapping, {kUnreadPixel, {}}},
      {"screen, unread", PickAs::kScreen, kUnreadPixel, swapping, {kUnreadPixel, {}}},
  };
  for (const Case& c : cases) {
    const PixelPick pick = PickPixel(c.mode, c.pixel, c.profile);
    EXPECT_EQ(pick.color, c.pick.color) << c.what;
    // Compared as a whole, so an extra line or a changed order fails as well as a wrong colour.
    EXPECT_TRUE(pick.lines == c.pick.lines) << c.what;
  }
}

// --- A monitor's slot: one transform per profile, kept until the bytes change.

TEST(ProfileSlotTest, ReopensOnlyWhenTheBytesChange) {
  const std::vector<std::uint8_t> adobe = ReadIccFile(kColordFolder + "AdobeRGB1998.icc");
  const std::vector<std::uint8_t> wide = ReadIccFile(kColordFolder + "WideGamutRGB.icc");
  ProfileSlot slot;
  EXPECT_FALSE(slot.published());
  // update tells whether anything changed; a new slot already stands for no profile, so this is no
  // change.
  EXPECT_FALSE(slot.update(std::nullopt));

  EXPECT_TRUE(slot.update(adobe));
  // Kept until the end of the test: while first holds the old transform, its address cannot be
  // reused, so a different pointer below proves that a new one was built.
  const auto first = slot.profile();
  ASSERT_NE(first, nullptr);
  EXPECT_FALSE(slot.update(adobe));
  EXPECT_EQ(slot.profile(), first) << "the same bytes built a transform again";

  EXPECT_TRUE(slot.update(wide));
  ASSERT_NE(slot.profile(), nullptr);
  EXPECT_NE(slot.profile(), first);
  EXPECT_EQ(slot.profile()->description(), "Wide Gamut RGB");
  EXPECT_EQ(slot.refusal(), std::nullopt);
}

TEST(ProfileSlotTest, TellsRefusedFromNone) {
  ProfileSlot slot;
  // Three bytes do not fill a header, so the profile is refused. The update still counts as a
  // change, because the slot goes from nothing published to something unusable.
  EXPECT_TRUE(slot.update(std::vector<std::uint8_t>{1, 2, 3}));
  EXPECT_TRUE(slot.published());
  EXPECT_EQ(slot.profile(), nullptr);
  EXPECT_EQ(slot.refusal(), ProfileRefusal::kTruncated);

  // Withdrawing the profile also clears the reason, otherwise the slot would go on reporting a
  // refusal with nothing published.
  EXPECT_TRUE(slot.update(std::nullopt));
  EXPECT_FALSE(slot.published());
  EXPECT_EQ(slot.refusal(), std::nullopt);
}

TEST(ProfileSlotTest, TooManyBytesAreRefusedUnread) {
  ProfileSlot slot;
  // Starting from a profile that opens shows that the next call drops it and does not merely
  // record a reason.
  slot.update(ReadIccFile(kColordFolder + "AdobeRGB1998.icc"));
  EXPECT_TRUE(slot.updateTooLarge());
  // Already in that state, so the repeated call reports no change, just as update does for the
  // same bytes.
  EXPECT_FALSE(slot.updateTooLarge());
  EXPECT_TRUE(slot.published());
  EXPECT_EQ(slot.profile(), nullptr);
  EXPECT_EQ(slot.refusal(), ProfileRefusal::kTooLarge);
  // Back to bytes it can read, the same as before included.
  EXPECT_TRUE(slot.update(ReadIccFile(kColordFolder + "AdobeRGB1998.icc")));
  EXPECT_NE(slot.profile(), nullptr);
}

// A transform outlives its slot while a pick still holds it.
TEST(ProfileSlotTest, AProfileInUseOutlivesTheSlotsChange) {
  ProfileSlot slot;
  slot.update(ReadIccFile(kColordFolder + "SwappedRedAndGreen.icc"));
  // The pick's own share of the transform: the slot lets go of its share on the next line, and the
  // conversion below must still work.
  const auto held = slot.profile();
  slot.update(std::nullopt);
  ASSERT_NE(held, nullptr);
  EXPECT_EQ(held->toSrgb(Rgb(255, 0, 0)).color, Rgb(1, 255, 0));
}

}  // namespace
}  // namespace tintora

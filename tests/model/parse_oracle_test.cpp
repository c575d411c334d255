// The integer parse against an independent reference, over random texts from a fixed seed.

#include "tests/support/parse_oracle.h"

#include <gtest/gtest.h>

namespace tintora::test {
namespace {

// The reference is only worth its agreement if it is right: the rules' own examples.
TEST(ParseOracleTest, TheReferenceGivesTheRulesExamples) {
  const std::pair<const char*, std::optional<std::int32_t>> cases[] = {
      {" 42", 42},
      {"42 ", std::nullopt},
      {"+42", 42},
      {"-0", 0},
      {"0009", 9},
      {"2147483647", 2147483647},
      {"2147483648", {}},
      {"-2147483648", INT32_MIN},
      {"-2147483649", {}},
      {"4294967295", {}},
      {"--1", {}},
      {"- 1", {}},
      {"$ff", 255},
      {"X1f", 31},
      {"0X1f", 31},
      {"-x10", -16},
      {"+$10", 16},
      {"$FFFFFFFF", -1},
      {"$100000000", {}},
      {"$0FFFFFFFF", -1},
      {"-$FFFFFFFF", 1},
      {"-$80000000", INT32_MIN},
      {"0x", {}},
      {"00x1", {}},
      {"0$1", {}},
      {"$-1", {}},
      {"", {}},
      {" ", {}},
      {"\t1", {}},
      {"1.5", {}},
  };
  for (const auto& [text, value] : cases) {
    EXPECT_EQ(ReferenceParseInteger(text), value) << '"' << text << '"';
  }
}

TEST(ParseOracleTest, TheParseAgreesWithTheReferenceOnRandomTexts) {
  constexpr long long kCases = 100000;
  const OracleReport report = RunParseOracle(20240611, kCases);
  EXPECT_EQ(report.cases, kCases);
  EXPECT_EQ(report.mismatches, 0);
  for (const std::string& example : report.examples) ADD_FAILURE() << example;
  // The texts reach every branch of the rules, not only their failures.
  EXPECT_GT(report.accepted, kCases / 5);
  EXPECT_GT(report.acceptedHex, kCases / 20);
  EXPECT_GT(report.acceptedNegative, kCases / 20);
  EXPECT_LT(report.accepted, kCases * 4 / 5);
}

}  // namespace
}  // namespace tintora::test

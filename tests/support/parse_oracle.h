#pragma once

// The integer parse checked against a reference written for the tests: plain code that follows
// the rules one by one and checks the limits on digit strings, not on accumulated values.

#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace tintora::test {

std::optional<std::int32_t> ReferenceParseInteger(std::string_view text);

// Random texts biased to what the parse looks at: blanks and tabs, signs, "$", "x", "X" and "0x",
// digits of both radixes, long runs, and the 32-bit edges with leading zeros.
class ParseInputGenerator {
 public:
  explicit ParseInputGenerator(std::uint64_t seed) : m_random(seed) {}
  std::string next();

 private:
  std::string structured();
  std::string noise();
  std::string run(std::string_view alphabet, int maxLength);
  int below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(m_random); }
  bool oneIn(int n) { return below(n) == 0; }

  std::mt19937_64 m_random;
};

struct OracleReport {
  long long cases = 0;
  long long accepted = 0;
  long long acceptedHex = 0;
  long long acceptedNegative = 0;
  long long mismatches = 0;
  // The first few texts on which the two disagree, with both answers.
  std::vector<std::string> examples;
};

OracleReport RunParseOracle(std::uint64_t seed, long long cases);

}  // namespace tintora::test

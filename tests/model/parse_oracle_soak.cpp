// The parse against its reference for as many random texts as asked, by hand:
//   parse_oracle_soak [CASES [SEED]]      (10^7 cases and a seed from the clock by default)
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>

#include "tests/support/parse_oracle.h"

int main(int argc, char** argv) {
  const long long cases = argc > 1 ? std::atoll(argv[1]) : 10000000;
  const std::uint64_t seed = argc > 2 ? std::strtoull(argv[2], nullptr, 0) : std::random_device{}();
  const auto start = std::chrono::steady_clock::now();
  const auto report = tintora::test::RunParseOracle(seed, cases);
  const std::chrono::duration<double> seconds = std::chrono::steady_clock::now() - start;
  std::printf(
      "seed %llu: %lld cases in %.1f s, %lld accepted (%lld hex, %lld negative), %lld mismatches\n",
      static_cast<unsigned long long>(seed), report.cases, seconds.count(), report.accepted,
      report.acceptedHex, report.acceptedNegative, report.mismatches);
  for (const std::string& example : report.examples) std::printf("  %s\n", example.c_str());
  return report.mismatches == 0 ? 0 : 1;
}

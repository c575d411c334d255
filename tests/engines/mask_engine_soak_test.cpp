// Random operation sequences on both masks, with the engine's invariants checked after every
// operation and inside every change notification. A short run in the suite; by hand:
//   mask_engine_soak_test --steps=1000000 [--seed=N]
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <iostream>

#include "tests/support/mask_soak.h"

namespace tintora::test {
namespace {

long long g_steps = 200000;
std::uint64_t g_seed = 1;

class MaskEngineSoakTest : public ::testing::TestWithParam<const char*> {};

TEST_P(MaskEngineSoakTest, EveryOperationKeepsTheInvariants) {
  RandomChoices choices(g_seed);
  MaskSoak soak(GetParam(), choices);
  ASSERT_EQ(soak.violation(), "");
  // The last steps, to show how a broken invariant was reached.
  std::deque<std::string> recent;
  const auto start = std::chrono::steady_clock::now();
  for (long long step = 0; step < g_steps; ++step) {
    recent.push_back(soak.step());
    if (recent.size() > 12) recent.pop_front();
    if (!soak.violation().empty()) {
      std::string trail;
      for (const std::string& what : recent) trail += "\n  " + what;
      FAIL() << "seed " << g_seed << ", step " << step << ": " << soak.violation()
             << "\nlast steps:" << trail;
    }
  }
  const std::chrono::duration<double> seconds = std::chrono::steady_clock::now() - start;
  std::cout << GetParam() << ": " << g_steps << " steps, " << soak.notifications()
            << " change notifications, seed " << g_seed << ", " << seconds.count() << " s\n";
}

INSTANTIATE_TEST_SUITE_P(BothMasks, MaskEngineSoakTest,
                         ::testing::Values("!\\#>AAAAAA;1; ", "!\\0\\x>AAAAAA;1; "));

}  // namespace
}  // namespace tintora::test

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  for (int i = 1; i < argc; ++i) {
    if (std::strncmp(argv[i], "--steps=", 8) == 0) tintora::test::g_steps = std::atoll(argv[i] + 8);
    if (std::strncmp(argv[i], "--seed=", 7) == 0) {
      tintora::test::g_seed = std::strtoull(argv[i] + 7, nullptr, 0);
    }
  }
  return RUN_ALL_TESTS();
}

// What colour management adds to a pick, apart from the screen: a conversion through a monitor's
// transform (colord's Adobe RGB, a matrix-shaper as most monitors' are, and Wide Gamut RGB), and
// the readout the loupe writes of both values. Compare with a pick's own cost in pick_bench.
#include <benchmark/benchmark.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "model/color_management/display_profile.h"

namespace tintora::bench {
namespace {

std::shared_ptr<const DisplayProfile> Profile(const std::string& name) {
  std::ifstream file("/usr/share/color/icc/colord/" + name, std::ios::binary);
  const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(file),
                                        std::istreambuf_iterator<char>()};
  return OpenDisplayProfile(bytes).profile;
}

void BM_ToSrgb(benchmark::State& state, const char* name) {
  const auto profile = Profile(name);
  if (!profile) return state.SkipWithError("no profile (Debian package colord-data)");
  ColorWord color = 0x336699;
  for (auto _ : state) {
    const ConvertedColor converted = profile->toSrgb(color);
    benchmark::DoNotOptimize(converted);
    color = (color + 0x010305) & kMaxColor;
  }
}
BENCHMARK_CAPTURE(BM_ToSrgb, AdobeRGB, "AdobeRGB1998.icc");
BENCHMARK_CAPTURE(BM_ToSrgb, WideGamutRGB, "WideGamutRGB.icc");

// Opening a profile and building its transform: once per profile, when it is published.
void BM_OpenDisplayProfile(benchmark::State& state) {
  std::ifstream file("/usr/share/color/icc/colord/AdobeRGB1998.icc", std::ios::binary);
  const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(file),
                                        std::istreambuf_iterator<char>()};
  for (auto _ : state) benchmark::DoNotOptimize(OpenDisplayProfile(bytes));
}
BENCHMARK(BM_OpenDisplayProfile);

}  // namespace
}  // namespace tintora::bench

BENCHMARK_MAIN();

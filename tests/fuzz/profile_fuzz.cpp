// libFuzzer target: any bytes as a monitor's published profile, as the X11 property reader hands
// them over; a profile they open as must convert every colour into a colour word.
#include <cstdint>
#include <cstdlib>
#include <span>

#include "model/color_management/display_profile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const tintora::OpenedProfile opened =
      tintora::OpenDisplayProfile(std::span<const std::uint8_t>(data, size));
  if (!opened.profile) return 0;
  for (const tintora::ColorWord color : {0x000000u, 0xFFFFFFu, 0x0000FFu, 0x336699u, 0x808080u}) {
    if (opened.profile->toSrgb(color).color > tintora::kMaxColor) std::abort();
  }
  if (opened.profile->description().size() > 4 * 80) std::abort();
  return 0;
}

// libFuzzer target: the input is a sequence of mask engine operations, read by the soak's own
// chooser; every invariant is checked after each operation and inside every notification.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "tests/support/mask_soak.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  tintora::test::ByteChoices choices(std::string_view(reinterpret_cast<const char*>(data), size));
  const char* mask = choices.oneIn(2) ? "!\\#>AAAAAA;1; " : "!\\0\\x>AAAAAA;1; ";
  tintora::test::MaskSoak soak(mask, choices);
  while (!choices.exhausted()) {
    const std::string what = soak.step();
    if (!soak.violation().empty()) {
      std::fprintf(stderr, "%s: %s\n", mask, soak.violation().c_str());
      std::abort();
    }
  }
  return 0;
}

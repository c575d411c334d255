// Element colours without a GUI application: the classic scheme, and 0 outside the table.

#include "platform/system_colors.h"

#include <gtest/gtest.h>

#include <climits>

namespace tintora {
namespace {

TEST(GetSysColorTest, IndicesOutsideTheTableGiveZero) {
  for (int index : {-1, 31, 255, 0xFFFFFF, INT_MIN, INT_MAX}) {
    EXPECT_EQ(GetSysColor(index), 0u) << index;
  }
}

TEST(GetSysColorTest, WithoutAnApplicationEveryElementHasItsClassicColour) {
  const struct {
    int index;
    std::uint32_t color;
  } cases[] = {
      {0, 0xC8D0D4},  {1, 0xA56E3A},  {5, 0xFFFFFF},  {8, 0x000000},
      {13, 0x6A240A}, {15, 0xC8D0D4}, {21, 0x404040}, {24, 0xE1FFFF},
      {25, 0xB5B5B5}, {26, 0x800000}, {27, 0xF0CAA6}, {30, 0xC8D0D4},
  };
  for (const auto& c : cases) EXPECT_EQ(GetSysColor(c.index), c.color) << c.index;
}

}  // namespace
}  // namespace tintora

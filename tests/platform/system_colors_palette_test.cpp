// Element colours under a running application follow its palette where a role fits, at once
// when the palette changes; the other elements keep their classic colours.

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QPalette>

#include "platform/system_colors.h"

namespace tintora {
namespace {

// Distinct colours for every role and group: red = role, green = group, blue = the palette.
QPalette NumberedPalette(int number) {
  // Since no two roles of a group share a colour, a wrong role, group or an outdated palette each
  // shows up in its own channel of the result.
  QPalette palette;
  for (int group = 0; group < QPalette::NColorGroups; ++group) {
    for (int role = 0; role < QPalette::NColorRoles; ++role) {
      palette.setColor(static_cast<QPalette::ColorGroup>(group),
                       static_cast<QPalette::ColorRole>(role), QColor(role, group, number));
    }
  }
  return palette;
}

std::uint32_t Word(QPalette::ColorGroup group, QPalette::ColorRole role, int number) {
  // Colour words hold red in the lowest byte, then green, then blue, the reverse of the usual
  // RRGGBB notation. Role 1 of group 0 in palette 2 gives 0x020001.
  return static_cast<std::uint32_t>(role) | static_cast<std::uint32_t>(group) << 8 |
         static_cast<std::uint32_t>(number) << 16;
}

TEST(GetSysColorPaletteTest, FollowsTheApplicationPalette) {
  // The second round fails if GetSysColor holds on to colours from the first palette.
  for (int number : {1, 2}) {
    QGuiApplication::setPalette(NumberedPalette(number));
    const auto active = [number](QPalette::ColorRole role) {
      return Word(QPalette::Active, role, number);
    };
    // Several indices share a role, such as 12 and 16 or 13 and 29. Index 17 alone is taken from
    // the Disabled group. The fixed values at the end do not contain the palette number, so they
    // must be the same in both rounds.
    const struct {
      int index;
      std::uint32_t color;
    } cases[] = {
        {4, active(QPalette::Window)},
        {5, active(QPalette::Base)},
        {7, active(QPalette::WindowText)},
        {8, active(QPalette::Text)},
        {12, active(QPalette::Dark)},
        {13, active(QPalette::Highlight)},
        {14, active(QPalette::HighlightedText)},
        {15, active(QPalette::Button)},
        {16, active(QPalette::Dark)},
        {17, Word(QPalette::Disabled, QPalette::Text, number)},
        {18, active(QPalette::ButtonText)},
        {20, active(QPalette::Light)},
        {21, active(QPalette::Shadow)},
        {22, active(QPalette::Midlight)},
        {23, active(QPalette::ToolTipText)},
        {24, active(QPalette::ToolTipBase)},
        {26, active(QPalette::Link)},
        {29, active(QPalette::Highlight)},
        {30, active(QPalette::Window)},
        // No role fits these.
        {0, 0xC8D0D4},
        {1, 0xA56E3A},
        {2, 0x6A240A},
        {9, 0xFFFFFF},
        {28, 0xC0C0C0},
    };
    for (const auto& c : cases) {
      EXPECT_EQ(GetSysColor(c.index), c.color) << "index " << c.index << ", palette " << number;
    }
  }
  // One past the last index of the table, with an application running.
  EXPECT_EQ(GetSysColor(31), 0u);
}

}  // namespace
}  // namespace tintora

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  // Must come before the application is constructed, because Qt picks its platform plugin then;
  // offscreen needs no display.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  // Has to outlive the test run, since the tests expect the colours of a running application.
  QGuiApplication application(argc, argv);
  return RUN_ALL_TESTS();
}

/*
 * Checks the list of selectable colours: its entries, the origin of their names, which entry a
 * value selects, and what colour a selection or its swatch gives. The first entry is a custom one
 * whose value is supplied by the caller, and the others are fixed. A value with an empty top byte
 * is a plain colour, while the other values stand for system colours or for None and Default. A
 * fake lookup replaces the system's colours and records the indexes it is asked for, so the tests
 * see both the result and the way to it.
 */
#include "model/named_colors.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace tintora {
namespace {

// The order is part of what is checked, because the selection tests below refer to entries by
// index: Red is 10, Default 30 and Scroll Bar 47.
TEST(ColorListTest, HoldsTheFiftyThreeEntriesInOrderWithTheirTextsAndValues) {
  const std::vector<ColorListEntry> expected = {
      {"Custom...", 0x00000000},
      {"Black", 0x00000000},
      {"Maroon", 0x00000080},
      {"Green", 0x00008000},
      {"Olive", 0x00008080},
      {"Navy", 0x00800000},
      {"Purple", 0x00800080},
      {"Teal", 0x00808000},
      {"Gray", 0x00808080},
      {"Silver", 0x00C0C0C0},
      {"Red", 0x000000FF},
      {"Lime", 0x0000FF00},
      {"Yellow", 0x0000FFFF},
      {"Blue", 0x00FF0000},
      {"Fuchsia", 0x00FF00FF},
      {"Aqua", 0x00FFFF00},
      {"White", 0x00FFFFFF},
      {"Money Green", 0x00C0DCC0},
      {"Sky Blue", 0x00F0CAA6},
      {"Cream", 0x00F0FBFF},
      {"Medium Gray", 0x00A4A0A0},
      {"Active Border", 0xFF00000A},
      {"Active Caption", 0xFF000002},
      {"Application Workspace", 0xFF00000C},
      {"Background", 0xFF000001},
      {"Button Face", 0xFF00000F},
      {"Button Highlight", 0xFF000014},
      {"Button Shadow", 0xFF000010},
      {"Button Text", 0xFF000012},
      {"Caption Text", 0xFF000009},
      {"Default", 0x20000000},
      {"Gradient Active Caption", 0xFF00001B},
      {"Gradient Inactive Caption", 0xFF00001C},
      {"Gray Text", 0xFF000011},
      {"Highlight Background", 0xFF00000D},
      {"Highlight Text", 0xFF00000E},
      {"Hot Light", 0xFF00001A},
      {"Inactive Border", 0xFF00000B},
      {"Inactive Caption", 0xFF000003},
      {"Inactive Caption Text", 0xFF000013},
      {"Info Background", 0xFF000018},
      {"Info Text", 0xFF000017},
      {"Menu Background", 0xFF000004},
      {"Menu Bar", 0xFF00001E},
      {"Menu Highlight", 0xFF00001D},
      {"Menu Text", 0xFF000007},
      {"None", 0x1FFFFFFF},
      {"Scroll Bar", 0xFF000000},
      {"3D Dark Shadow", 0xFF000015},
      {"3D Light", 0xFF000016},
      {"Window Background", 0xFF000005},
      {"Window Frame", 0xFF000006},
      {"Window Text", 0xFF000008},
  };
  const std::vector<ColorListEntry> entries = ColorListEntries(0);
  // Stops the test on a mismatch, as the loop indexes both lists by the expected size.
  ASSERT_EQ(entries.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(entries[i].text, expected[i].text) << "entry " << i;
    EXPECT_EQ(entries[i].value, expected[i].value) << "entry " << i;
  }
  EXPECT_EQ(ColorListEntries(0x563412).front(), (ColorListEntry{"Custom...", 0x563412}));
}

// A value is matched against the named entries to find the selected one, so two names with the
// same value would leave one of them unreachable. The custom entry is outside this rule: it may
// hold 0 just as Black does.
TEST(ColorListTest, NamedEntriesHoldDistinctValues) {
  std::set<PlatformColor> values;
  for (const ColorIdentifier& color : kColorIdentifiers) {
    EXPECT_TRUE(values.insert(color.value).second) << color.identifier;
  }
}

TEST(ColorListTest, FiveNamesAreMadeFromTheIdentifierAndTheRestComeFromTheStringTable) {
  std::vector<std::string> made;
  for (const ColorIdentifier& color : kColorIdentifiers) {
    // A colour without a display name is one whose name has to be built from its identifier.
    // Adding such a colour, or giving one of these a display name, changes the list expected
    // below.
    if (!DisplayNameOf(color.value)) made.push_back(NameFromIdentifier(color.identifier));
  }
  EXPECT_EQ(made, (std::vector<std::string>{"Gradient Active Caption", "Gradient Inactive Caption",
                                            "Hot Light", "Menu Bar", "Menu Highlight"}));
}

// The first character kept gets no blank before it, and each later capital gets one, even directly
// after another. "cl3DDkShadow" loses "cl", and the blanks then go before D, D and S, which gives
// "3 D Dk Shadow".
TEST(ColorListTest, NameFromIdentifierDropsClAndPutsABlankBeforeEachLaterCapital) {
  const struct {
    const char* identifier;
    const char* name;
  } cases[] = {
      {"clMenuBar", "Menu Bar"},
      {"clGradientInactiveCaption", "Gradient Inactive Caption"},
      {"clRed", "Red"},
      {"cl3DDkShadow", "3 D Dk Shadow"},  // what the string table's "3D Dark Shadow" spares us
      {"clBtnFace", "Btn Face"},
      {"MenuBar", "Menu Bar"},  // no prefix to drop
      {"ClRed", "Cl Red"},      // the prefix is lower case only
      {"clclRed", "cl Red"},    // dropped once
      {"cl", ""},
      {"", ""},
      {"clabc", "abc"},
  };
  for (const auto& c : cases) EXPECT_EQ(NameFromIdentifier(c.identifier), c.name) << c.identifier;
}

// The expected write is an entry index and, only when the custom entry has to change, its new
// value. Named entries are tried first, then the custom entry's present value, and any other value
// overwrites the custom entry. With 0x563412 held there, 0x563412 gives index 0 and no new value,
// while 0x123456 gives index 0 and replaces it.
TEST(ColorListTest, WritingTheSelectionPrefersNamedEntriesAndMovesOtherValuesIntoCustom) {
  const struct {
    const char* name;
    PlatformColor custom;
    PlatformColor value;
    SelectedWrite write;
  } cases[] = {
      {"0 selects Black, not the custom entry that holds 0 too", 0, 0, {1, {}}},
      {"red while the custom entry holds red selects Red", 0xFF, 0xFF, {10, {}}},
      {"cream", 0, 0xF0FBFF, {19, {}}},
      {"an unknown colour moves into the custom entry", 0, 0x563412, {0, 0x563412}},
      {"the custom entry's own colour selects it", 0x563412, 0x563412, {0, {}}},
      {"another unknown colour replaces it", 0x563412, 0x123456, {0, 0x123456}},
      {"0xFF000000 is Scroll Bar's value", 0x563412, 0xFF000000, {47, {}}},
      {"a system value selects its entry", 0, 0xFF00000F, {25, {}}},
      {"None", 0, kColorNone, {46, {}}},
      {"Default", 0, kColorDefault, {30, {}}},
      {"a system index no entry holds moves into the custom entry", 0, 0xFF000050, {0, 0xFF000050}},
  };
  for (const auto& c : cases) EXPECT_EQ(WriteSelected(c.custom, c.value), c.write) << c.name;
}

// A lookup that answers index * 0x010101 inside the classic table and 0 outside, and records
// what it was asked.
struct FakeSysColors {
  // The lookup captures this object by pointer and appends here, so the object must outlive every
  // function made from it.
  std::vector<int> asked;
  SysColorLookup lookup() {
    return [this](int index) -> ColorWord {
      asked.push_back(index);
      // Equal bytes make the index readable in the result: index 15 gives 0x0F0F0F.
      return index >= 0 && index <= 30 ? static_cast<ColorWord>(index) * 0x010101 : 0;
    };
  }
};

// Values with a non-zero top byte go through the lookup with their low 24 bits as the index. None,
// 0x1FFFFFFF, therefore asks for 0xFFFFFF and Default, 0x20000000, asks for 0.
TEST(ColorListTest, EachKindOfEntryHandsOnItsColour) {
  const struct {
    const char* name;
    PlatformColor selected;
    ColorWord handedOn;
    std::vector<int> asked;
  } cases[] = {
      {"the custom entry's plain colour", 0x563412, 0x563412, {}},
      {"Black", 0x000000, 0x000000, {}},
      {"Medium Gray", 0xA4A0A0, 0xA4A0A0, {}},
      {"a system colour: its element colour", 0xFF00000F, 15 * 0x010101, {15}},
      {"Scroll Bar", 0xFF000000, 0, {0}},
      {"None: index 0xFFFFFF, out of the table", kColorNone, 0, {0xFFFFFF}},
      {"Default: index 0, the scroll bar's colour", kColorDefault, 0, {0}},
  };
  for (const auto& c : cases) {
    // A new fake for each case keeps the recorded indexes of one selection apart from those of the
    // next.
    FakeSysColors sysColors;
    EXPECT_EQ(ColorOfSelection(c.selected, sysColors.lookup()), c.handedOn) << c.name;
    EXPECT_EQ(sysColors.asked, c.asked) << c.name;
  }
}

TEST(ColorListTest, SwatchesDrawNoneAndDefaultBlackAndSystemColoursByTheirLowByte) {
  const struct {
    PlatformColor value;
    ColorWord swatch;
  } cases[] = {
      {0x563412, 0x563412},        {kColorNone, 0x000000}, {kColorDefault, 0x000000},
      {0xFF00000F, 15 * 0x010101}, {0xFF000000, 0},
  };
  FakeSysColors sysColors;
  for (const auto& c : cases) {
    EXPECT_EQ(SwatchColorOf(c.value, sysColors.lookup()), c.swatch) << std::hex << c.value;
  }
  // None and Default must be drawn black without a lookup, unlike in the selection test above.
  // Scroll Bar's swatch is 0 here as well, so only the recorded indexes show that it was looked up
  // and those two were not.
  EXPECT_EQ(sysColors.asked, (std::vector<int>{15, 0}));
}

}  // namespace
}  // namespace tintora

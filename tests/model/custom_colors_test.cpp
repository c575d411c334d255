/*
 * Checks the storage of sixteen custom colour slots as text lines named ColorA to ColorP, each
 * holding a hexadecimal value. Slots are written to lines and read back by name, and a slot whose
 * line is absent or malformed stays empty. Empty is itself a value, 0xFFFFFFFF, so an empty slot
 * is written out like a filled one.
 */
#include "model/custom_colors.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tintora {
namespace {

using Lines = std::vector<std::string>;

// Slots that are not listed keep the empty value, so a comparison with the result also proves that
// no other slot was touched.
CustomColorSlots SlotsWith(std::initializer_list<std::pair<std::size_t, std::uint32_t>> filled) {
  CustomColorSlots slots = EmptyCustomColorSlots();
  for (const auto& [slot, value] : filled) slots[slot] = value;
  return slots;
}

TEST(CustomColorsTest, WritesSixteenNamedLinesWithAtLeastSixUpperCaseDigits) {
  const Lines lines =
      WriteCustomColorLines(SlotsWith({{0, 0x0080FF}, {1, 0}, {7, 0xABCDEF}, {15, 0x12}}));
  ASSERT_EQ(lines.size(), 16u);
  EXPECT_EQ(lines[0], "ColorA=0080FF");
  EXPECT_EQ(lines[1], "ColorB=000000");
  EXPECT_EQ(lines[2], "ColorC=FFFFFFFF");
  EXPECT_EQ(lines[7], "ColorH=ABCDEF");
  EXPECT_EQ(lines[14], "ColorO=FFFFFFFF");
  EXPECT_EQ(lines[15], "ColorP=000012");
}

TEST(CustomColorsTest, ReadsEachSlotFromItsNamedLineInAnyOrder) {
  const Lines lines = {"ColorP=000012", "ColorA=0080FF", "ColorC=ffffffff", "ColorH=abcdef",
                       "ColorB=0"};
  EXPECT_EQ(ReadCustomColorSlots(lines),
            SlotsWith({{0, 0x0080FF}, {1, 0}, {7, 0xABCDEF}, {15, 0x12}}));
}

TEST(CustomColorsTest, WrittenLinesReadBackToTheSameSlots) {
  CustomColorSlots slots = EmptyCustomColorSlots();
  // Every second slot is filled, up to 0x111111 * 14 = 0xEEEEEE, so filled and empty slots
  // alternate on the trip.
  for (std::size_t i = 0; i < slots.size(); i += 2) slots[i] = 0x111111 * static_cast<unsigned>(i);
  EXPECT_EQ(ReadCustomColorSlots(WriteCustomColorLines(slots)), slots);
  EXPECT_EQ(ReadCustomColorSlots(WriteCustomColorLines(EmptyCustomColorSlots())),
            EmptyCustomColorSlots());
}

TEST(CustomColorsTest, NoLinesAndMissingLinesLeaveSlotsEmpty) {
  EXPECT_EQ(ReadCustomColorSlots({}), EmptyCustomColorSlots());
  EXPECT_EQ(ReadCustomColorSlots({"ColorB=00FF00"}), SlotsWith({{1, 0x00FF00}}));
}

TEST(CustomColorsTest, MalformedValuesLeaveTheirSlotEmpty) {
  for (const char* value :
       {"", "G00000", "-1", "+1", " 12", "12 ", "$12", "0x12", "100000000", "1.5"}) {
    // The good ColorB line after the bad one shows that a malformed value costs only its own slot.
    const Lines lines = {std::string("ColorA=") + value, "ColorB=00FF00"};
    EXPECT_EQ(ReadCustomColorSlots(lines), SlotsWith({{1, 0x00FF00}})) << '"' << value << '"';
  }
}

TEST(CustomColorsTest, OnlyTheFirstLineOfANameAndOnlyExactNamesCount) {
  // The first line of a name settles its slot even when its value is unusable; the later one is
  // not a fallback.
  EXPECT_EQ(ReadCustomColorSlots({"ColorA=", "ColorA=123456"}), EmptyCustomColorSlots());
  EXPECT_EQ(ReadCustomColorSlots({"ColorA=000001", "ColorA=123456"}), SlotsWith({{0, 1}}));
  EXPECT_EQ(ReadCustomColorSlots(
                {"ColorA", "ColorQ=000001", " ColorA=000001", "ColorAA=000001", "Color=000001"}),
            EmptyCustomColorSlots());
  // The value runs to the end of the line; a second "=" belongs to it and spoils it.
  EXPECT_EQ(ReadCustomColorSlots({"ColorA=12=34"}), EmptyCustomColorSlots());
}

TEST(CustomColorsTest, ValuesBeyondSixDigitsReadUpTo32Bits) {
  // Ten digits are accepted because the leading zeros add nothing, and 0xFFFFFFFE is the largest
  // value that doesn't mean empty.
  EXPECT_EQ(ReadCustomColorSlots({"ColorA=00000000FF", "ColorB=FFFFFFFE"}),
            SlotsWith({{0, 0xFF}, {1, 0xFFFFFFFE}}));
}

TEST(CustomColorsTest, TheColourListsEntryLineHasEightDigits) {
  EXPECT_EQ(CustomEntryColorLine(0x0080FF), "ColorA=000080FF");
  EXPECT_EQ(CustomEntryColorLine(0), "ColorA=00000000");
  EXPECT_EQ(ReadCustomColorSlots({CustomEntryColorLine(0xABCDEF)}), SlotsWith({{0, 0xABCDEF}}));
}

}  // namespace
}  // namespace tintora

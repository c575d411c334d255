/*
 * Checks the colour dialog's state without any window: the colour, its hue/sat/lum components, the
 * selected grid cell and the slot that the next add fills. Most checks are table rows: a case
 * opens a ColorDialogState, runs an Edit on it, a callable composed from small factories, and
 * compares what the state reports with the row. Three parameterised fixtures split the subject
 * into colour and components, cell selection, and slot contents. Plain tests add exhaustive or
 * sampled sweeps and longer sequences of slot steps, where one state is carried from step to step.
 */
#include "ui/engines/color_dialog_state.h"

#include <gtest/gtest.h>

#include "tests/support/color_values.h"

#include <functional>
#include <initializer_list>
#include <optional>
#include <ostream>
#include <string>
#include <utility>

namespace tintora {

namespace {

using Edit = std::function<void(ColorDialogState&)>;

// One row for EditTest. Colour and components are expected separately because the state can hold
// components that its colour alone does not determine: black may still carry hue 0 and saturation
// 240.
struct EditCase {
  const char* name;
  ColorWord start;
  Edit edit;
  ColorWord color;
  HueSatLum hsl;
};

// GoogleTest finds this overload by argument-dependent lookup, so it has to stay in the namespace
// of EditCase. Without it a failing case would be shown as the raw bytes of the struct.
void PrintTo(const EditCase& c, std::ostream* out) { *out << c.name; }

class EditTest : public ::testing::TestWithParam<EditCase> {};

// Opens on the start colour, applies the edit once and reads both views of the result, so a setter
// that updates the colour but forgets the components, or the reverse, fails.
TEST_P(EditTest, ShowsTheColourAndComponents) {
  const EditCase& c = GetParam();
  ColorDialogState state(c.start);
  c.edit(state);
  EXPECT_EQ(state.color(), c.color);
  EXPECT_EQ(state.hueSatLum(), c.hsl);
}

// Captures by value, as the other factories here do: the returned Edit is stored in a test table
// and runs long after the factory's arguments are gone.
Edit SetColor(ColorWord color) {
  return [=](ColorDialogState& s) { s.setColor(color); };
}
// Takes a pointer to member, so one factory serves the three channel setters and the three
// component setters. The value is passed on unclamped, which lets rows hand in 300 or -7 to test
// the limits.
Edit Set(void (ColorDialogState::*setter)(int), int value) {
  return [=](ColorDialogState& s) { (s.*setter)(value); };
}
Edit SetHueSat(int hue, int sat) {
  return [=](ColorDialogState& s) { s.setHueSat(hue, sat); };
}
// Runs both edits on the same state, the first one first. The result is an Edit again, so calls
// nest into longer sequences.
Edit Then(Edit first, Edit second) {
  return [=](ColorDialogState& s) {
    first(s);
    second(s);
  };
}

using S = ColorDialogState;

// Hue runs from 0 to 239, saturation and luminance from 0 to 240, so full red is (0, 240, 120).
constexpr HueSatLum Hsl(int hue, int sat, int lum) { return {hue, sat, lum}; }

// Grey has no hue of its own, so the state keeps the one it had: from Rgb(0, 0, 200) with hue 160,
// setting Rgb(128, 128, 128) gives (160, 0, 120). In the first row the luminance is (201 + 100) *
// 240 / 510 = 141.6, rounded to 142.
INSTANTIATE_TEST_SUITE_P(
    Colour, EditTest,
    ::testing::Values(EditCase{"ExactColourWithItsComponents", 0, SetColor(Rgb(100, 150, 201)),
                               Rgb(100, 150, 201), Hsl(140, 116, 142)},
                      EditCase{"OnlyTheLow24BitsAreAColour", 0, SetColor(0xFF0000FF),
                               Rgb(255, 0, 0), Hsl(0, 240, 120)},
                      EditCase{"GreyKeepsTheHueOfTheColourBefore", Rgb(0, 0, 200),
                               SetColor(Rgb(128, 128, 128)), Rgb(128, 128, 128), Hsl(160, 0, 120)},
                      EditCase{"GreyKeepsAHueTheUserSet", Rgb(255, 0, 0),
                               Then(Set(&S::setHue, 100), SetColor(Rgb(255, 255, 255))),
                               Rgb(255, 255, 255), Hsl(100, 0, 240)}));

// Out-of-range channel values stop at the nearest limit: red 300 becomes 255 and green -7 becomes
// 0. The components are then worked out from the new colour, except that a grey result keeps the
// earlier hue, as 160 stays when the only blue is taken away.
INSTANTIATE_TEST_SUITE_P(
    Channels, EditTest,
    ::testing::Values(
        EditCase{"Blue", Rgb(255, 128, 0), Set(&S::setBlue, 255), Rgb(255, 128, 255),
                 Hsl(200, 240, 180)},
        EditCase{"RedClampsAbove", Rgb(100, 150, 200), Set(&S::setRed, 300), Rgb(255, 150, 200),
                 Hsl(221, 240, 191)},
        EditCase{"GreenClampsBelow", Rgb(100, 150, 200), Set(&S::setGreen, -7), Rgb(100, 0, 200),
                 Hsl(180, 240, 94)},
        EditCase{"ToGreyKeepsTheHue", Rgb(0, 0, 200), Set(&S::setBlue, 0), Rgb(0, 0, 0),
                 Hsl(160, 0, 0)},
        // Neither colour would survive a trip through hue/sat/lum; a channel edit keeps them.
        EditCase{"KeepsColoursThatHueSatLumCannotShow", Rgb(254, 124, 0), Set(&S::setBlue, 1),
                 Rgb(254, 124, 1), Hsl(19, 238, 120)}));

// Here the edited component is set and the colour follows from all three. Hue 300 stops at 239,
// just short of red, which gives Rgb(255, 0, 6); wrapping would have given hue 60. Luminance 60 is
// a quarter of the scale, so full red drops to Rgb(128, 0, 0).
INSTANTIATE_TEST_SUITE_P(
    Components, EditTest,
    ::testing::Values(
        EditCase{"Hue", Rgb(255, 0, 0), Set(&S::setHue, 80), Rgb(0, 255, 0), Hsl(80, 240, 120)},
        EditCase{"HueClampsAboveRatherThanWrapping", Rgb(255, 0, 0), Set(&S::setHue, 300),
                 Rgb(255, 0, 6), Hsl(239, 240, 120)},
        EditCase{"HueClampsBelow", Rgb(0, 255, 0), Set(&S::setHue, -5), Rgb(255, 0, 0),
                 Hsl(0, 240, 120)},
        EditCase{"Sat", Rgb(255, 0, 0), Set(&S::setSat, 120), Rgb(191, 64, 64), Hsl(0, 120, 120)},
        EditCase{"SatClampsAbove", Rgb(191, 64, 64), Set(&S::setSat, 999), Rgb(255, 0, 0),
                 Hsl(0, 240, 120)},
        EditCase{"Lum", Rgb(255, 0, 0), Set(&S::setLum, 60), Rgb(128, 0, 0), Hsl(0, 240, 60)},
        EditCase{"LumClampsBelow", Rgb(255, 0, 0), Set(&S::setLum, -1), Rgb(0, 0, 0),
                 Hsl(0, 240, 0)},
        EditCase{"HueSatTogether", Rgb(255, 0, 0), SetHueSat(160, 0), Rgb(128, 128, 128),
                 Hsl(160, 0, 120)},
        EditCase{"HueSatClampBoth", Rgb(255, 0, 0), SetHueSat(250, 300), Rgb(255, 0, 6),
                 Hsl(239, 240, 120)},
        // White and black still carry hue and saturation, so the way back is the way there.
        EditCase{"ToWhiteAndBack", Rgb(255, 0, 0), Then(Set(&S::setLum, 240), Set(&S::setLum, 120)),
                 Rgb(255, 0, 0), Hsl(0, 240, 120)},
        EditCase{"ToGreyAndBack", Rgb(100, 150, 200),
                 Then(Set(&S::setSat, 0), Set(&S::setSat, 114)), Rgb(100, 150, 200),
                 Hsl(140, 114, 141)}));

// Opening the dialog on a colour and confirming at once must hand back that very colour, though
// most colours would not survive a trip through hue/sat/lum.
TEST(ColorDialogStateTest, EveryColourSetIsKeptExactly) {
  // One state lives through the whole loop, so that anything left over from the previous colour
  // would show up in the next. The constructor is checked beside it as the second way a colour
  // gets in.
  ColorDialogState state;
  // Mismatches are counted and checked once at the end; an expectation inside the loop could print
  // millions of failures.
  int changed = 0;
  for (ColorWord color = 0; color <= kMaxColor; ++color) {
    state.setColor(color);
    if (state.color() != color || ColorDialogState(color).color() != color) ++changed;
  }
  EXPECT_EQ(changed, 0);
}

// Start colours spread over the cube, with odd channel values between the round ones.
template <typename Visit>
void ForSampleColors(int step, Visit visit) {
  // The differing offsets keep the samples off the grey axis: with steps of 17 or 51, red is a
  // multiple of 17 while green is 3 above one. Step 17 visits 16 * 15 * 15 = 3600 colours, step 51
  // visits 6 * 5 * 5 = 150.
  for (int r = 0; r <= 255; r += step) {
    for (int g = 3; g <= 255; g += step) {
      for (int b = 7; b <= 255; b += step) visit(Rgb(r, g, b));
    }
  }
}

// Tries the 256 values of each channel from each sample colour. The expected word is built with
// plain bit operations, independently of the setters under test.
TEST(ColorDialogStateTest, AChannelEditTouchesNoOtherChannel) {
  struct Channel {
    void (ColorDialogState::*set)(int);
    int shift;
  };
  // The shifts follow the layout of a colour word: red in the lowest byte, green above it, then
  // blue.
  const Channel channels[] = {{&ColorDialogState::setRed, 0},
                              {&ColorDialogState::setGreen, 8},
                              {&ColorDialogState::setBlue, 16}};
  int faults = 0;
  ForSampleColors(17, [&](ColorWord start) {
    for (const Channel& channel : channels) {
      for (int value = 0; value <= 255; ++value) {
        ColorDialogState state(start);
        // Must be read before the setter runs, since the edit replaces the components.
        const int hueBefore = state.hueSatLum().hue;
        (state.*channel.set)(value);
        // Clears the edited channel's byte. The mask with kMaxColor is needed because the
        // complement also sets the bits above the colour. For green, Rgb(0, 3, 7) is 0x070300; the
        // mask leaves 0x070000, and a value of 10 gives 0x070A00.
        const ColorWord others = ~(ColorWord{0xFF} << channel.shift) & kMaxColor;
        const ColorWord expected = (start & others) | static_cast<ColorWord>(value)
                                                          << channel.shift;
        if (state.color() != expected || state.hueSatLum() != ToHueSatLum(expected, hueBefore)) {
          ++faults;
        }
      }
    }
  });
  EXPECT_EQ(faults, 0);
}

// The components must be kept as set, not recomputed from the rounded colour: at luminance 0 the
// colour is black whatever the hue and saturation, yet both must still be reported.
TEST(ColorDialogStateTest, AComponentEditKeepsTheOtherTwo) {
  int faults = 0;
  ForSampleColors(51, [&](ColorWord start) {
    for (int value = 0; value <= 240; ++value) {
      const HueSatLum before = ColorDialogState(start).hueSatLum();
      // Only hue needs a limit here: the loop goes up to 240, which is valid for saturation and
      // luminance but one past the last hue, so there 239 is expected.
      const HueSatLum expected[] = {{std::min(value, kMaxHue), before.sat, before.lum},
                                    {before.hue, value, before.lum},
                                    {before.hue, before.sat, value}};
      const Edit edits[] = {Set(&S::setHue, value), Set(&S::setSat, value), Set(&S::setLum, value)};
      for (int i = 0; i < 3; ++i) {
        // A fresh state for each edit, so that the three do not build on one another.
        ColorDialogState state(start);
        edits[i](state);
        if (state.hueSatLum() != expected[i] || state.color() != FromHueSatLum(expected[i])) {
          ++faults;
        }
      }
    }
  });
  EXPECT_EQ(faults, 0);
}

// Three different values, so that two swapped readers would be noticed.
TEST(ColorDialogStateTest, ChannelReadersFollowTheColour) {
  const ColorDialogState state(Rgb(1, 2, 3));
  EXPECT_EQ(state.red(), 1);
  EXPECT_EQ(state.green(), 2);
  EXPECT_EQ(state.blue(), 3);
}

// Fills slots 0 to end - 1, with the slot number as the red value, so a test can tell from a
// colour which slot it came from. Slot 0 gets black, which counts as a colour and not as empty.
// The end must not exceed 16.
CustomColorSlots SlotsFilledUpTo(std::size_t end) {
  CustomColorSlots slots = EmptyCustomColorSlots();
  for (std::size_t i = 0; i < end; ++i) slots[i] = Rgb(static_cast<int>(i), 0, 0);
  return slots;
}

// Seventeen adds into sixteen slots: the last one, i = 16, lands in slot 0 again and replaces
// Rgb(0, 0, 0) with Rgb(0, 16, 0), while slot 1 keeps its first colour.
TEST(CustomSlotsTest, AddFillsTheSlotsInTurnAndWrapsToTheFirst) {
  ColorDialogState state;
  for (std::size_t i = 0; i < 17; ++i) {
    state.setColor(Rgb(0, static_cast<int>(i), 0));
    EXPECT_EQ(state.slotToFill(), i % 16);
    state.addToCustomColors();
  }
  EXPECT_EQ(state.slotToFill(), 1u);
  EXPECT_EQ(state.customSlots()[0], Rgb(0, 16, 0));
  EXPECT_EQ(state.customSlots()[1], Rgb(0, 1, 0));
  EXPECT_EQ(state.customSlots()[15], Rgb(0, 15, 0));
}

// With no slot empty, filling starts at slot 0. A single hole at 9 is found even though filled
// slots lie on both sides of it.
TEST(CustomSlotsTest, OpeningFillsTheFirstEmptySlotFirst) {
  EXPECT_EQ(ColorDialogState(0, SlotsFilledUpTo(0)).slotToFill(), 0u);
  EXPECT_EQ(ColorDialogState(0, SlotsFilledUpTo(3)).slotToFill(), 3u);
  EXPECT_EQ(ColorDialogState(0, SlotsFilledUpTo(16)).slotToFill(), 0u);
  CustomColorSlots withHole = SlotsFilledUpTo(16);
  withHole[9] = kEmptySlot;
  EXPECT_EQ(ColorDialogState(0, withHole).slotToFill(), 9u);
  // Opening shows the slots as they were handed in.
  EXPECT_EQ(ColorDialogState(0, withHole).customSlots(), withHole);
}

TEST(CustomSlotsTest, SelectingAFilledSlotTakesItsColourAndFillsItNext) {
  ColorDialogState state(Rgb(9, 9, 9), SlotsFilledUpTo(16));
  state.selectCustomSlot(7);
  EXPECT_EQ(state.color(), Rgb(7, 0, 0));
  EXPECT_EQ(state.hueSatLum(), ToHueSatLum(Rgb(7, 0, 0), 0));
  // Editing the colour after selecting leaves the slot itself alone until the add, which then
  // overwrites slot 7 and moves on to 8, although that is filled too.
  state.setGreen(50);
  state.addToCustomColors();
  EXPECT_EQ(state.customSlots()[7], Rgb(7, 50, 0));
  EXPECT_EQ(state.slotToFill(), 8u);

  state.selectCustomSlot(15);
  state.addToCustomColors();
  EXPECT_EQ(state.slotToFill(), 0u);
}

// Slot 4 is empty and slot 5 holds a word that is no colour. Both can be selected and become the
// next to fill, but neither changes the current colour.
TEST(CustomSlotsTest, SelectingASlotWithoutAColourKeepsTheColour) {
  CustomColorSlots slots = SlotsFilledUpTo(3);
  slots[5] = 0x01000000;  // no colour word: a top byte is set
  ColorDialogState state(Rgb(9, 8, 7), slots);
  for (std::size_t slot : {4u, 5u}) {
    state.selectCustomSlot(slot);
    EXPECT_EQ(state.color(), Rgb(9, 8, 7)) << slot;
    EXPECT_EQ(state.slotToFill(), slot);
  }
  // Slot 5 was selected last in the loop, so the add replaces its invalid word.
  state.addToCustomColors();
  EXPECT_EQ(state.customSlots()[5], Rgb(9, 8, 7));
}

// Tries the first index past the end and the largest possible one; colour, slots and the slot to
// fill must all stay as they were.
TEST(CustomSlotsTest, SelectingPastTheLastSlotChangesNothing) {
  ColorDialogState state(Rgb(9, 8, 7), SlotsFilledUpTo(4));
  state.selectCustomSlot(16);
  state.selectCustomSlot(static_cast<std::size_t>(-1));
  EXPECT_EQ(state.color(), Rgb(9, 8, 7));
  EXPECT_EQ(state.slotToFill(), 4u);
  EXPECT_EQ(state.customSlots(), SlotsFilledUpTo(4));
}

// Slots not listed stay empty. Indices must be below 16, and for a repeated index the later pair
// wins.
CustomColorSlots SlotsWith(std::initializer_list<std::pair<std::size_t, ColorWord>> filled) {
  CustomColorSlots slots = EmptyCustomColorSlots();
  for (const auto& [slot, color] : filled) slots[slot] = color;
  return slots;
}

Edit SelectBasic(std::size_t index) {
  return [=](ColorDialogState& s) { s.selectBasicColor(index); };
}
Edit SelectCustom(std::size_t slot) {
  return [=](ColorDialogState& s) { s.selectCustomSlot(slot); };
}
// A lambda that does nothing rather than an empty Edit, which would throw std::bad_function_call
// when the test calls it.
const Edit kOpenOnly = [](ColorDialogState&) {};
const Edit kAdd = [](ColorDialogState& s) { s.addToCustomColors(); };

constexpr ColorWord kRed = Rgb(255, 0, 0);         // basic cell 8
constexpr ColorWord kOrange = Rgb(255, 128, 0);    // basic cell 25
constexpr ColorWord kPlum = Rgb(64, 0, 64);        // basic cells 38 and 46
constexpr ColorWord kWhite = Rgb(255, 255, 255);   // basic cell 47
// As a word this is 0x123456, because red is the lowest byte.
constexpr ColorWord kOwn = Rgb(0x56, 0x34, 0x12);  // no basic colour
constexpr std::optional<std::size_t> kNoCell;

// One row for SelectionTest. The selected cell and slotToFill are separate expectations because
// they can differ: a slot framed on opening is not thereby the one to be filled.
struct SelectionCase {
  const char* name;
  ColorWord open;
  CustomColorSlots slots;
  Edit edit;
  std::optional<std::size_t> basic;
  std::optional<std::size_t> custom;
  ColorWord color;
  std::size_t slotToFill;
};

void PrintTo(const SelectionCase& c, std::ostream* out) { *out << c.name; }

class SelectionTest : public ::testing::TestWithParam<SelectionCase> {};

TEST_P(SelectionTest, SelectsOneCellAtMost) {
  const SelectionCase& c = GetParam();
  ColorDialogState state(c.open, c.slots);
  c.edit(state);
  EXPECT_EQ(state.selectedBasicCell(), c.basic);
  EXPECT_EQ(state.selectedCustomCell(), c.custom);
  EXPECT_EQ(state.color(), c.color);
  EXPECT_EQ(state.slotToFill(), c.slotToFill);
}

// Slots 0 to 2 are empty, so the first empty slot is 0 while the slot holding the colour is 3;
// rows can thus tell the two apart.
const CustomColorSlots kOwnInSlot3 = SlotsWith({{3, kOwn}});

INSTANTIATE_TEST_SUITE_P(
    Opening, SelectionTest,
    ::testing::Values(
        SelectionCase{"OnABasicColour", kOrange, EmptyCustomColorSlots(), kOpenOnly, 25, kNoCell,
                      kOrange, 0},
        SelectionCase{"OnABasicColourTwiceInTheGridTheFirstCell", kPlum, EmptyCustomColorSlots(),
                      kOpenOnly, 38, kNoCell, kPlum, 0},
        SelectionCase{"TheTopByteIsNoPartOfTheColour", 0xFF000000 | kRed, EmptyCustomColorSlots(),
                      kOpenOnly, 8, kNoCell, kRed, 0},
        // The user chose no slot: the first empty one fills first all the same.
        SelectionCase{"OnASlotsColourThatSlot", kOwn, kOwnInSlot3, kOpenOnly, kNoCell, 3, kOwn, 0},
        SelectionCase{"OnTwoSlotsColourTheFirst", kOwn, SlotsWith({{9, kOwn}, {2, kOwn}}),
                      kOpenOnly, kNoCell, 2, kOwn, 0},
        SelectionCase{"ABasicCellWinsOverASlot", kRed, SlotsWith({{0, kOwn}, {4, kRed}}), kOpenOnly,
                      8, kNoCell, kRed, 1},
        SelectionCase{"OnAnyOtherColourNoCell", Rgb(1, 2, 3), kOwnInSlot3, kOpenOnly, kNoCell,
                      kNoCell, Rgb(1, 2, 3), 0}));

// Selecting a slot moves the fill position to it, even when it is empty and the colour stays.
// Selecting a basic cell does not. Index 48 is the first past the basic grid and 16 the first past
// the custom one; with those, the cell selected on opening remains.
INSTANTIATE_TEST_SUITE_P(
    Choosing, SelectionTest,
    ::testing::Values(SelectionCase{"ABasicCellClearsTheCustomOne", kOwn, kOwnInSlot3,
                                    SelectBasic(8), 8, kNoCell, kRed, 0},
                      SelectionCase{"ACustomCellClearsTheBasicOne", kRed, kOwnInSlot3,
                                    SelectCustom(3), kNoCell, 3, kOwn, 3},
                      SelectionCase{"AnEmptyCustomCellClearsTheBasicOneAndKeepsTheColour", kRed,
                                    kOwnInSlot3, SelectCustom(7), kNoCell, 7, kRed, 7},
                      SelectionCase{"AnotherBasicCell", kRed, EmptyCustomColorSlots(),
                                    SelectBasic(47), 47, kNoCell, kWhite, 0},
                      SelectionCase{"ABasicCellPastTheLastChangesNothing", kOwn, kOwnInSlot3,
                                    SelectBasic(48), kNoCell, 3, kOwn, 0},
                      SelectionCase{"ACustomCellPastTheLastChangesNothing", kRed, kOwnInSlot3,
                                    SelectCustom(16), 8, kNoCell, kRed, 0}));

// The frame stays on the cell the user chose while the colour is edited, even onto the colour of
// another cell.
INSTANTIATE_TEST_SUITE_P(
    Editing, SelectionTest,
    ::testing::Values(SelectionCase{"AChannelKeepsTheBasicCell", kRed, EmptyCustomColorSlots(),
                                    Set(&S::setGreen, 10), 8, kNoCell, Rgb(255, 10, 0), 0},
                      SelectionCase{"ALuminanceKeepsTheCustomCell", kOwn, kOwnInSlot3,
                                    Set(&S::setLum, 0), kNoCell, 3, Rgb(0, 0, 0), 0},
                      SelectionCase{"AHueAndSatKeepNoCell", Rgb(1, 2, 3), EmptyCustomColorSlots(),
                                    Then(Set(&S::setLum, 120), SetHueSat(0, 240)), kNoCell, kNoCell,
                                    kRed, 0},
                      SelectionCase{"AColourKeepsTheBasicCell", kRed, EmptyCustomColorSlots(),
                                    SetColor(kOwn), 8, kNoCell, kOwn, 0}));

// Adding shows which slot fills next: the frame moves on to it, from a cell of either grid or
// from none, and the colour stays.
INSTANTIATE_TEST_SUITE_P(
    Adding, SelectionTest,
    ::testing::Values(SelectionCase{"FromTheSlotShownOnOpening", kOwn, kOwnInSlot3, kAdd, kNoCell,
                                    1, kOwn, 1},
                      SelectionCase{"FromABasicCell", kRed, kOwnInSlot3, kAdd, kNoCell, 1, kRed, 1},
                      SelectionCase{"FromNoCell", Rgb(1, 2, 3), EmptyCustomColorSlots(), kAdd,
                                    kNoCell, 1, Rgb(1, 2, 3), 1},
                      SelectionCase{"FromTheLastSlotToTheFirst", kRed, EmptyCustomColorSlots(),
                                    Then(SelectCustom(15), kAdd), kNoCell, 0, kRed, 0},
                      SelectionCase{"OntoAFilledSlotWithoutTakingItsColour", kRed,
                                    SlotsWith({{1, kOwn}}), kAdd, kNoCell, 1, kRed, 1}));

// Which slots "Add to Custom Colors" fills: the slot the user chose in this opening, else the
// first empty one, and from there the next in turn.
struct FillCase {
  const char* name;
  ColorWord open;
  CustomColorSlots slots;
  Edit edit;
  // The complete set of slots after the edit, so a write to a wrong slot fails the case as well as
  // a missing one.
  CustomColorSlots filled;
};

void PrintTo(const FillCase& c, std::ostream* out) { *out << c.name; }

class FillTest : public ::testing::TestWithParam<FillCase> {};

TEST_P(FillTest, AddFillsTheChosenOrTheFirstEmptySlot) {
  const FillCase& c = GetParam();
  ColorDialogState state(c.open, c.slots);
  c.edit(state);
  EXPECT_EQ(state.customSlots(), c.filled);
}

// Setting a colour does not move the fill position, so several of these in a row fill neighbouring
// slots.
Edit Add(ColorWord color) { return Then(SetColor(color), kAdd); }

constexpr ColorWord kBlue = Rgb(0, 0, 255);

// Once the first empty slot has been found, filling goes strictly in turn: red, blue and white go
// to 0, 1 and 2, and orange then replaces the colour in 3. A slot the user picked outlasts a later
// basic choice: after slot 6 and basic cell 8, the add puts red into 6.
INSTANTIATE_TEST_SUITE_P(
    Slots, FillTest,
    ::testing::Values(
        // The colour list's custom entry opens on its colour, which the first slot holds.
        FillCase{"NotTheSlotShownOnOpening", kOwn, SlotsWith({{0, kOwn}}), kAdd,
                 SlotsWith({{0, kOwn}, {1, kOwn}})},
        FillCase{"NotTheSlotShownOnOpeningWithALaterHole", kOwn,
                 SlotsWith({{0, kRed}, {1, kOwn}, {3, kRed}}), kAdd,
                 SlotsWith({{0, kRed}, {1, kOwn}, {2, kOwn}, {3, kRed}})},
        FillCase{"TheFirstEmptyThenTheNextInTurnOverAFilledOne", kRed, SlotsWith({{3, kOwn}}),
                 Then(Then(kAdd, Add(kBlue)), Then(Add(kWhite), Add(kOrange))),
                 SlotsWith({{0, kRed}, {1, kBlue}, {2, kWhite}, {3, kOrange}})},
        FillCase{"TheSlotTheUserChoseShownOrNot", kOwn, SlotsWith({{0, kOwn}}),
                 Then(Then(SelectCustom(0), Add(kRed)), Then(SelectCustom(9), Add(kBlue))),
                 SlotsWith({{0, kRed}, {9, kBlue}})},
        FillCase{"TheSlotChosenAlsoAfterABasicCell", kOwn, EmptyCustomColorSlots(),
                 Then(Then(SelectCustom(6), SelectBasic(8)), kAdd), SlotsWith({{6, kRed}})},
        FillCase{"WithEverySlotTakenTheFirst", kOwn, SlotsFilledUpTo(16), Add(kBlue), [] {
                   // Called on the spot to give the expected slots: all sixteen as before, except
                   // that slot 0 now holds the added blue.
                   CustomColorSlots slots = SlotsFilledUpTo(16);
                   slots[0] = kBlue;
                   return slots;
                 }()}));

}  // namespace
}  // namespace tintora

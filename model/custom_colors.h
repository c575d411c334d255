#pragma once

// The colour dialog's 16 custom colour slots and the "name=value" lines that carry them from one
// use of the dialog to the next.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "model/color_model.h"

namespace tintora {

inline constexpr std::size_t kCustomColorSlotCount = 16;
// All bits set: no colour word has its top byte set, so this can never be a real colour.
inline constexpr std::uint32_t kEmptySlot = 0xFFFFFFFF;

using CustomColorSlots = std::array<std::uint32_t, kCustomColorSlotCount>;

// Sixteen empty slots, as the dialog holds them before its first confirmed use.
CustomColorSlots EmptyCustomColorSlots();

// The line name of a slot: "ColorA" for slot 0 up to "ColorP" for slot 15.
std::string CustomColorName(std::size_t slot);

// Slot i takes the hex value of the first line named CustomColorName(i). A missing line, an empty
// value or one that is not a hex number of at most 32 bits leaves the slot empty. Lines without
// "=" are no entries at all.
CustomColorSlots ReadCustomColorSlots(const std::vector<std::string>& lines);

// The 16 lines in slot order, each value in upper-case hex of at least six digits.
std::vector<std::string> WriteCustomColorLines(const CustomColorSlots& slots);

// The single line that opens the colour list's own dialog with the colour in its first slot.
std::string CustomEntryColorLine(ColorWord color);

}  // namespace tintora

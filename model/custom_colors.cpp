/*
 * Carries the custom colour slots to and from "name=value" lines. Reading starts with every slot
 * empty and fills in those whose line holds a valid hex value, so bad input costs one slot and not
 * the whole set.
 */
#include "model/custom_colors.h"

#include <optional>
#include <string_view>

namespace tintora {

namespace {

std::optional<std::uint32_t> ReadSlotValue(std::string_view value) {
  if (value.empty()) return std::nullopt;
  // Behind "$" the integer parse takes hex digits only, up to 32 bits, and no sign or blank.
  // Appended rather than "$" + std::string(value), which g++ 12 at -O3 flags with a false
  // -Wrestrict.
  std::string text = "$";
  text += value;
  const auto parsed = ParseInteger(text);
  if (!parsed) return std::nullopt;
  // The cast brings back the unsigned pattern: "FFFFFFFF" parses as -1 and becomes kEmptySlot
  // again.
  return static_cast<std::uint32_t>(*parsed);
}

// Names must match exactly, case included. The returned view points into the caller's lines, which
// must outlive it.
std::optional<std::string_view> ValueOf(const std::vector<std::string>& lines,
                                        std::string_view name) {
  for (const std::string& line : lines) {
    const std::size_t equals = line.find('=');
    if (equals == std::string::npos) continue;
    const std::string_view entry(line);
    if (entry.substr(0, equals) == name) return entry.substr(equals + 1);
  }
  return std::nullopt;
}

}  // namespace

CustomColorSlots EmptyCustomColorSlots() {
  CustomColorSlots slots;
  slots.fill(kEmptySlot);
  return slots;
}

std::string CustomColorName(std::size_t slot) {
  return "Color" + std::string(1, static_cast<char>('A' + slot));
}

CustomColorSlots ReadCustomColorSlots(const std::vector<std::string>& lines) {
  CustomColorSlots slots = EmptyCustomColorSlots();
  for (std::size_t i = 0; i < slots.size(); ++i) {
    if (const auto value = ValueOf(lines, CustomColorName(i))) {
      slots[i] = ReadSlotValue(*value).value_or(kEmptySlot);
    }
  }
  return slots;
}

std::vector<std::string> WriteCustomColorLines(const CustomColorSlots& slots) {
  std::vector<std::string> lines;
  lines.reserve(slots.size());
  for (std::size_t i = 0; i < slots.size(); ++i) {
    // Six is a minimum: an empty slot is written as "FFFFFFFF" and reads back as empty.
    lines.push_back(CustomColorName(i) + "=" + FormatHex(slots[i], 6));
  }
  return lines;
}

// Padded to eight digits, so 0x3366CC gives "ColorA=003366CC".
std::string CustomEntryColorLine(ColorWord color) {
  return CustomColorName(0) + "=" + FormatHex(color, 8);
}

}  // namespace tintora

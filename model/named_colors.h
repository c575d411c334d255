#pragma once

// The colour list's entries and the rules that read and write its selection. No toolkit code.

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/color_model.h"
#include "model/translatable.h"

namespace tintora {

// A colour word extended by its top byte, as the colour list holds it: 0x00 a plain colour,
// 0xFF a system colour with its index in the low byte, or one of the two special values.
using PlatformColor = std::uint32_t;

inline constexpr PlatformColor kSystemColorFlag = 0xFF000000;
inline constexpr PlatformColor kColorNone = 0x1FFFFFFF;
inline constexpr PlatformColor kColorDefault = 0x20000000;
// What the selection reads with no entry selected; also the Scroll Bar entry's value.
inline constexpr PlatformColor kNoSelection = 0xFF000000;

// The swatch colours drawn for None and Default; the value they hand on is another matter.
inline constexpr ColorWord NoneColorColor = 0x000000;
inline constexpr ColorWord DefaultColorColor = 0x000000;

inline constexpr int kCustomEntry = 0;
inline constexpr int kColorListSize = 53;
// The list's texts are English; it shows them translated in the context "ColorNames".
inline constexpr std::string_view kCustomEntryText =
    TINTORA_TRANSLATE_NOOP("ColorNames", "Custom...");

// A platform colour constant: its identifier and its value.
struct ColorIdentifier {
  std::string_view identifier;
  PlatformColor value;
};

// The 52 named entries in list order: standard, extended and system colours, None and Default.
extern const std::array<ColorIdentifier, kColorListSize - 1> kColorIdentifiers;

// The display name that the program's string table holds for a colour value, if any.
std::optional<std::string_view> DisplayNameOf(PlatformColor value);

// A name made from an identifier: a leading "cl" dropped, a blank before every capital letter
// except the first character of the result.
std::string NameFromIdentifier(std::string_view identifier);

struct ColorListEntry {
  std::string text;
  PlatformColor value;
  friend bool operator==(const ColorListEntry&, const ColorListEntry&) = default;
};

// The whole list: "Custom..." holding customColor, then the named entries with their texts.
std::vector<ColorListEntry> ColorListEntries(PlatformColor customColor);

// What writing the selection does: the entry to select (nothing for none), and the custom
// colour's new value when the written value moves into the custom entry.
struct SelectedWrite {
  std::optional<int> index;
  std::optional<PlatformColor> customColor;
  friend bool operator==(const SelectedWrite&, const SelectedWrite&) = default;
};

// A named entry wins over the custom entry when both hold the value; a value that no entry
// holds moves into the custom entry.
SelectedWrite WriteSelected(PlatformColor customColor, PlatformColor value);

// The platform's element colour of a system colour index, 0 outside its table.
using SysColorLookup = std::function<ColorWord(int index)>;

// The colour word that a selection hands on: a plain colour as it is, any other value through
// the system colour lookup of its low 24 bits (so None resolves out of range, Default to index 0).
ColorWord ColorOfSelection(PlatformColor selected, const SysColorLookup& sysColor);

// The colour an entry's swatch is filled with: None and Default in their own drawing colours,
// a system colour as currently set for its low byte.
ColorWord SwatchColorOf(PlatformColor value, const SysColorLookup& sysColor);

}  // namespace tintora

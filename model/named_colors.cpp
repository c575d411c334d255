/*
 * Builds the entries of the colour list and resolves platform colour values to a list index or to
 * a colour that can be drawn. The order of kColorIdentifiers fixes the list: ColorListEntries puts
 * the custom entry in front of it, and WriteSelected computes indices on the same footing. Names
 * are joined to the table by value through kDisplayNames, with NameFromIdentifier filling the
 * gaps. The tables are constant, so the functions keep no state; the custom colour and the system
 * colour lookup come from the caller.
 */
#include "model/named_colors.h"

#include <algorithm>

namespace tintora {

namespace {

// The index sits in the low bits beneath the flag, where ColorOfSelection and SwatchColorOf mask
// it out again.
constexpr PlatformColor System(int index) {
  return kSystemColorFlag | static_cast<PlatformColor>(index);
}

// The join goes by value and not by identifier, so the order of the rows is free. If a value stood
// here twice, the first row would win.
struct DisplayName {
  PlatformColor value;
  std::string_view name;
};

// The program's string table of colour names, translated where the list shows them. Five
// identifiers have no entry here and get a name made from the identifier instead.
constexpr DisplayName kDisplayNames[] = {
    {0x00000000, TINTORA_TRANSLATE_NOOP("ColorNames", "Black")},
    {0x00000080, TINTORA_TRANSLATE_NOOP("ColorNames", "Maroon")},
    {0x00008000, TINTORA_TRANSLATE_NOOP("ColorNames", "Green")},
    {0x00008080, TINTORA_TRANSLATE_NOOP("ColorNames", "Olive")},
    {0x00800000, TINTORA_TRANSLATE_NOOP("ColorNames", "Navy")},
    {0x00800080, TINTORA_TRANSLATE_NOOP("ColorNames", "Purple")},
    {0x00808000, TINTORA_TRANSLATE_NOOP("ColorNames", "Teal")},
    {0x00808080, TINTORA_TRANSLATE_NOOP("ColorNames", "Gray")},
    {0x00C0C0C0, TINTORA_TRANSLATE_NOOP("ColorNames", "Silver")},
    {0x000000FF, TINTORA_TRANSLATE_NOOP("ColorNames", "Red")},
    {0x0000FF00, TINTORA_TRANSLATE_NOOP("ColorNames", "Lime")},
    {0x0000FFFF, TINTORA_TRANSLATE_NOOP("ColorNames", "Yellow")},
    {0x00FF0000, TINTORA_TRANSLATE_NOOP("ColorNames", "Blue")},
    {0x00FF00FF, TINTORA_TRANSLATE_NOOP("ColorNames", "Fuchsia")},
    {0x00FFFF00, TINTORA_TRANSLATE_NOOP("ColorNames", "Aqua")},
    {0x00FFFFFF, TINTORA_TRANSLATE_NOOP("ColorNames", "White")},
    {0x00C0DCC0, TINTORA_TRANSLATE_NOOP("ColorNames", "Money Green")},
    {0x00F0CAA6, TINTORA_TRANSLATE_NOOP("ColorNames", "Sky Blue")},
    {0x00F0FBFF, TINTORA_TRANSLATE_NOOP("ColorNames", "Cream")},
    {0x00A4A0A0, TINTORA_TRANSLATE_NOOP("ColorNames", "Medium Gray")},
    {System(10), TINTORA_TRANSLATE_NOOP("ColorNames", "Active Border")},
    {System(2), TINTORA_TRANSLATE_NOOP("ColorNames", "Active Caption")},
    {System(12), TINTORA_TRANSLATE_NOOP("ColorNames", "Application Workspace")},
    {System(1), TINTORA_TRANSLATE_NOOP("ColorNames", "Background")},
    {System(15), TINTORA_TRANSLATE_NOOP("ColorNames", "Button Face")},
    {System(20), TINTORA_TRANSLATE_NOOP("ColorNames", "Button Highlight")},
    {System(16), TINTORA_TRANSLATE_NOOP("ColorNames", "Button Shadow")},
    {System(18), TINTORA_TRANSLATE_NOOP("ColorNames", "Button Text")},
    {System(9), TINTORA_TRANSLATE_NOOP("ColorNames", "Caption Text")},
    {kColorDefault, TINTORA_TRANSLATE_NOOP("ColorNames", "Default")},
    {System(17), TINTORA_TRANSLATE_NOOP("ColorNames", "Gray Text")},
    {System(13), TINTORA_TRANSLATE_NOOP("ColorNames", "Highlight Background")},
    {System(14), TINTORA_TRANSLATE_NOOP("ColorNames", "Highlight Text")},
    {System(11), TINTORA_TRANSLATE_NOOP("ColorNames", "Inactive Border")},
    {System(3), TINTORA_TRANSLATE_NOOP("ColorNames", "Inactive Caption")},
    {System(19), TINTORA_TRANSLATE_NOOP("ColorNames", "Inactive Caption Text")},
    {System(24), TINTORA_TRANSLATE_NOOP("ColorNames", "Info Background")},
    {System(23), TINTORA_TRANSLATE_NOOP("ColorNames", "Info Text")},
    {System(4), TINTORA_TRANSLATE_NOOP("ColorNames", "Menu Background")},
    {System(7), TINTORA_TRANSLATE_NOOP("ColorNames", "Menu Text")},
    {kColorNone, TINTORA_TRANSLATE_NOOP("ColorNames", "None")},
    {System(0), TINTORA_TRANSLATE_NOOP("ColorNames", "Scroll Bar")},
    {System(21), TINTORA_TRANSLATE_NOOP("ColorNames", "3D Dark Shadow")},
    {System(22), TINTORA_TRANSLATE_NOOP("ColorNames", "3D Light")},
    {System(5), TINTORA_TRANSLATE_NOOP("ColorNames", "Window Background")},
    {System(6), TINTORA_TRANSLATE_NOOP("ColorNames", "Window Frame")},
    {System(8), TINTORA_TRANSLATE_NOOP("ColorNames", "Window Text")},
};

// The names that NameFromIdentifier makes for those five, written out for lupdate, which cannot
// run that rule; the catalogues' test holds every entry of the list to a translation.
[[maybe_unused]] constexpr std::string_view kNamesMadeFromIdentifiers[] = {
    TINTORA_TRANSLATE_NOOP("ColorNames", "Gradient Active Caption"),
    TINTORA_TRANSLATE_NOOP("ColorNames", "Gradient Inactive Caption"),
    TINTORA_TRANSLATE_NOOP("ColorNames", "Hot Light"),
    TINTORA_TRANSLATE_NOOP("ColorNames", "Menu Bar"),
    TINTORA_TRANSLATE_NOOP("ColorNames", "Menu Highlight"),
};

// Covers ASCII letters alone and does not depend on the locale. Digits are no capitals, so
// NameFromIdentifier puts no blank before them.
bool IsCapital(char c) { return c >= 'A' && c <= 'Z'; }

}  // namespace

// Row i becomes list entry i + 1, so moving a row moves its index in the list. The size is fixed
// by kColorListSize, which has to change along with the number of rows: a row too many does not
// compile, while one too few leaves a default row at the end.
const std::array<ColorIdentifier, kColorListSize - 1> kColorIdentifiers = {{
    {"clBlack", 0x00000000},
    {"clMaroon", 0x00000080},
    {"clGreen", 0x00008000},
    {"clOlive", 0x00008080},
    {"clNavy", 0x00800000},
    {"clPurple", 0x00800080},
    {"clTeal", 0x00808000},
    {"clGray", 0x00808080},
    {"clSilver", 0x00C0C0C0},
    {"clRed", 0x000000FF},
    {"clLime", 0x0000FF00},
    {"clYellow", 0x0000FFFF},
    {"clBlue", 0x00FF0000},
    {"clFuchsia", 0x00FF00FF},
    {"clAqua", 0x00FFFF00},
    {"clWhite", 0x00FFFFFF},
    {"clMoneyGreen", 0x00C0DCC0},
    {"clSkyBlue", 0x00F0CAA6},
    {"clCream", 0x00F0FBFF},
    {"clMedGray", 0x00A4A0A0},
    {"clActiveBorder", System(10)},
    {"clActiveCaption", System(2)},
    {"clAppWorkSpace", System(12)},
    {"clBackground", System(1)},
    {"clBtnFace", System(15)},
    {"clBtnHighlight", System(20)},
    {"clBtnShadow", System(16)},
    {"clBtnText", System(18)},
    {"clCaptionText", System(9)},
    {"clDefault", kColorDefault},
    {"clGradientActiveCaption", System(27)},
    {"clGradientInactiveCaption", System(28)},
    {"clGrayText", System(17)},
    {"clHighlight", System(13)},
    {"clHighlightText", System(14)},
    {"clHotLight", System(26)},
    {"clInactiveBorder", System(11)},
    {"clInactiveCaption", System(3)},
    {"clInactiveCaptionText", System(19)},
    {"clInfoBk", System(24)},
    {"clInfoText", System(23)},
    {"clMenu", System(4)},
    {"clMenuBar", System(30)},
    {"clMenuHighlight", System(29)},
    {"clMenuText", System(7)},
    {"clNone", kColorNone},
    {"clScrollBar", System(0)},
    {"cl3DDkShadow", System(21)},
    {"cl3DLight", System(22)},
    {"clWindow", System(5)},
    {"clWindowFrame", System(6)},
    {"clWindowText", System(8)},
}};

// Nothing is an expected answer, for instance for clHotLight, whose value System(26) has no row;
// ColorListEntries then makes the name from the identifier. The view points to static storage, so
// it outlives the call.
std::optional<std::string_view> DisplayNameOf(PlatformColor value) {
  for (const DisplayName& entry : kDisplayNames) {
    if (entry.value == value) return entry.name;
  }
  return std::nullopt;
}

// Drops a leading "cl" and then puts a blank before each capital but the first character:
// "clHotLight" is cut to "HotLight" and comes out as "Hot Light". A run of capitals would be split
// letter by letter, and an identifier without the prefix is used whole.
std::string NameFromIdentifier(std::string_view identifier) {
  if (identifier.starts_with("cl")) identifier.remove_prefix(2);
  std::string name;
  for (char c : identifier) {
    if (IsCapital(c) && !name.empty()) name += ' ';
    name += c;
  }
  return name;
}

std::vector<ColorListEntry> ColorListEntries(PlatformColor customColor) {
  std::vector<ColorListEntry> entries;
  entries.reserve(kColorListSize);
  // The custom entry has to stay in front: WriteSelected adds 1 to a table row to step over it.
  entries.push_back({std::string(kCustomEntryText), customColor});
  for (const ColorIdentifier& color : kColorIdentifiers) {
    const auto name = DisplayNameOf(color.value);
    entries.push_back(
        {name ? std::string(*name) : NameFromIdentifier(color.identifier), color.value});
  }
  return entries;
}

// The result holds the list index to select and a new value for the custom entry, each of them
// absent where there is none. The table is searched first: 0x00000080 is found in row 1 as
// clMaroon and gives index 2, with the custom entry left alone.
SelectedWrite WriteSelected(PlatformColor customColor, PlatformColor value) {
  const auto named = std::find_if(kColorIdentifiers.begin(), kColorIdentifiers.end(),
                                  [value](const ColorIdentifier& c) { return c.value == value; });
  if (named != kColorIdentifiers.end()) {
    // Also when the custom entry holds the value: the named entry wins.
    return {static_cast<int>(named - kColorIdentifiers.begin()) + 1, std::nullopt};
  }
  // Tested before kNoSelection, so a custom entry that already holds that very value is selected
  // instead of the selection being cleared.
  if (customColor == value) return {kCustomEntry, std::nullopt};
  if (value == kNoSelection) return {std::nullopt, std::nullopt};
  // A value found nowhere is shown through the custom entry, so the value goes back along with the
  // index for that entry to take over.
  return {kCustomEntry, value};
}

ColorWord ColorOfSelection(PlatformColor selected, const SysColorLookup& sysColor) {
  // Without bits above the 24 of a colour word the value is the colour itself. With any such bit,
  // the low 24 bits go to the lookup as an index; kColorNone and kColorDefault have no case of
  // their own here, unlike in SwatchColorOf.
  if ((selected & ~kMaxColor) == 0) return selected;
  return sysColor(static_cast<int>(selected & kMaxColor));
}

ColorWord SwatchColorOf(PlatformColor value, const SysColorLookup& sysColor) {
  // The two special values are compared whole and ahead of the flag test, so that neither can be
  // taken for a system colour index.
  if (value == kColorNone) return NoneColorColor;
  if (value == kColorDefault) return DefaultColorColor;
  // The whole flag must be present. A value with other high bits falls through to the mask below
  // and is drawn from its low 24 bits, where ColorOfSelection would ask the lookup. For clBtnFace,
  // System(15), the lookup gets 15.
  if ((value & kSystemColorFlag) == kSystemColorFlag)
    return sysColor(static_cast<int>(value & 0xFF));
  return value & kMaxColor;
}

}  // namespace tintora

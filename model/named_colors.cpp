#include "model/named_colors.h"

#include <algorithm>

namespace tintora {

namespace {

constexpr PlatformColor System(int index) {
  return kSystemColorFlag | static_cast<PlatformColor>(index);
}

struct DisplayName {
  PlatformColor value;
  std::string_view name;
};

// The program's string table of colour names. Five identifiers have no entry here and get a
// name made from the identifier instead.
constexpr DisplayName kDisplayNames[] = {
    {0x00000000, "Black"},
    {0x00000080, "Maroon"},
    {0x00008000, "Green"},
    {0x00008080, "Olive"},
    {0x00800000, "Navy"},
    {0x00800080, "Purple"},
    {0x00808000, "Teal"},
    {0x00808080, "Gray"},
    {0x00C0C0C0, "Silver"},
    {0x000000FF, "Red"},
    {0x0000FF00, "Lime"},
    {0x0000FFFF, "Yellow"},
    {0x00FF0000, "Blue"},
    {0x00FF00FF, "Fuchsia"},
    {0x00FFFF00, "Aqua"},
    {0x00FFFFFF, "White"},
    {0x00C0DCC0, "Money Green"},
    {0x00F0CAA6, "Sky Blue"},
    {0x00F0FBFF, "Cream"},
    {0x00A4A0A0, "Medium Gray"},
    {System(10), "Active Border"},
    {System(2), "Active Caption"},
    {System(12), "Application Workspace"},
    {System(1), "Background"},
    {System(15), "Button Face"},
    {System(20), "Button Highlight"},
    {System(16), "Button Shadow"},
    {System(18), "Button Text"},
    {System(9), "Caption Text"},
    {kColorDefault, "Default"},
    {System(17), "Gray Text"},
    {System(13), "Highlight Background"},
    {System(14), "Highlight Text"},
    {System(11), "Inactive Border"},
    {System(3), "Inactive Caption"},
    {System(19), "Inactive Caption Text"},
    {System(24), "Info Background"},
    {System(23), "Info Text"},
    {System(4), "Menu Background"},
    {System(7), "Menu Text"},
    {kColorNone, "None"},
    {System(0), "Scroll Bar"},
    {System(21), "3D Dark Shadow"},
    {System(22), "3D Light"},
    {System(5), "Window Background"},
    {System(6), "Window Frame"},
    {System(8), "Window Text"},
};

bool IsCapital(char c) { return c >= 'A' && c <= 'Z'; }

}  // namespace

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

std::optional<std::string_view> DisplayNameOf(PlatformColor value) {
  for (const DisplayName& entry : kDisplayNames) {
    if (entry.value == value) return entry.name;
  }
  return std::nullopt;
}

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
  entries.push_back({std::string(kCustomEntryText), customColor});
  for (const ColorIdentifier& color : kColorIdentifiers) {
    const auto name = DisplayNameOf(color.value);
    entries.push_back(
        {name ? std::string(*name) : NameFromIdentifier(color.identifier), color.value});
  }
  return entries;
}

SelectedWrite WriteSelected(PlatformColor customColor, PlatformColor value) {
  const auto named = std::find_if(kColorIdentifiers.begin(), kColorIdentifiers.end(),
                                  [value](const ColorIdentifier& c) { return c.value == value; });
  if (named != kColorIdentifiers.end()) {
    // Also when the custom entry holds the value: the named entry wins.
    return {static_cast<int>(named - kColorIdentifiers.begin()) + 1, std::nullopt};
  }
  if (customColor == value) return {kCustomEntry, std::nullopt};
  if (value == kNoSelection) return {std::nullopt, std::nullopt};
  return {kCustomEntry, value};
}

ColorWord ColorOfSelection(PlatformColor selected, const SysColorLookup& sysColor) {
  if ((selected & ~kMaxColor) == 0) return selected;
  return sysColor(static_cast<int>(selected & kMaxColor));
}

ColorWord SwatchColorOf(PlatformColor value, const SysColorLookup& sysColor) {
  if (value == kColorNone) return NoneColorColor;
  if (value == kColorDefault) return DefaultColorColor;
  if ((value & kSystemColorFlag) == kSystemColorFlag)
    return sysColor(static_cast<int>(value & 0xFF));
  return value & kMaxColor;
}

}  // namespace tintora

/*
 * Keeps one colour in two forms and tracks which grid cell is selected and which custom slot fills
 * next. RGB edits all end in setColor, which recomputes hue/sat/lum; edits of those components all
 * end in setHueSatLum, which recomputes the colour. Selecting a cell goes through selectCell, so
 * both grids share one selection.
 */
#include "ui/engines/color_dialog_state.h"

#include <algorithm>

namespace tintora {

namespace {

// A channel's value as the spin boxes clamp it.
int Channel(int value) { return std::clamp(value, 0, kMaxChannel); }

// Written as web values and converted once by BasicColors. 0x400040 stands at cells 38 and 46, so
// a search by colour finds cell 38.
constexpr WebValue kBasicWebColors[48] = {
    0xFF8080, 0xFFFF80, 0x80FF80, 0x00FF80, 0x80FFFF, 0x0080FF, 0xFF80C0, 0xFF80FF,  //
    0xFF0000, 0xFFFF00, 0x80FF00, 0x00FF40, 0x00FFFF, 0x0080C0, 0x8080C0, 0xFF00FF,  //
    0x804040, 0xFF8040, 0x00FF00, 0x008080, 0x004080, 0x8080FF, 0x800040, 0xFF0080,  //
    0x800000, 0xFF8000, 0x008000, 0x008040, 0x0000FF, 0x0000A0, 0x800080, 0x8000FF,  //
    0x400000, 0x804000, 0x004000, 0x004040, 0x000080, 0x000040, 0x400040, 0x400080,  //
    0x000000, 0x808000, 0x808040, 0x808080, 0x408080, 0xC0C0C0, 0x400040, 0xFFFFFF,
};

// The index of the first cell holding `color`, if any.
template <typename Cells>
std::optional<std::size_t> FirstCellOf(const Cells& cells, ColorWord color) {
  const auto it = std::find(cells.begin(), cells.end(), color);
  if (it == cells.end()) return std::nullopt;
  return static_cast<std::size_t>(it - cells.begin());
}

std::size_t FirstEmptySlot(const CustomColorSlots& slots) {
  return FirstCellOf(slots, kEmptySlot).value_or(0);
}

// Anything with its top byte set, the empty mark included, is no colour to show.
bool HoldsColor(std::uint32_t slot) { return slot <= kMaxColor; }

}  // namespace

const std::vector<ColorWord>& BasicColors() {
  // Built on the first call and kept for the life of the program, so the returned reference stays
  // valid.
  static const std::vector<ColorWord> colors = [] {
    std::vector<ColorWord> words;
    for (WebValue web : kBasicWebColors) words.push_back(WebValueToColor(web));
    return words;
  }();
  return colors;
}

ColorDialogState::ColorDialogState(ColorWord color, const CustomColorSlots& slots)
    : m_slots(slots), m_slotToFill(FirstEmptySlot(slots)) {
  // Runs before the searches: they compare with m_color, whose top byte is already masked off.
  setColor(color);
  if (const auto basic = FirstCellOf(BasicColors(), m_color)) {
    selectBasicColor(*basic);
  } else if (const auto custom = FirstCellOf(m_slots, m_color)) {
    // Shown, not taken as the slot to fill: the user did not choose it.
    selectCell(Grid::kCustom, *custom);
  }
}

void ColorDialogState::setColor(ColorWord color) {
  m_color = color & kMaxColor;
  // The hue shown before goes in too, so that a grey, which has no hue of its own, can keep it.
  m_hueSatLum = ToHueSatLum(m_color, m_hueSatLum.hue);
}

void ColorDialogState::setRed(int value) { setColor(Rgb(Channel(value), green(), blue())); }
void ColorDialogState::setGreen(int value) { setColor(Rgb(red(), Channel(value), blue())); }
void ColorDialogState::setBlue(int value) { setColor(Rgb(red(), green(), Channel(value))); }

void ColorDialogState::setHue(int value) {
  setHueSatLum({value, m_hueSatLum.sat, m_hueSatLum.lum});
}

void ColorDialogState::setSat(int value) {
  setHueSatLum({m_hueSatLum.hue, value, m_hueSatLum.lum});
}

void ColorDialogState::setLum(int value) {
  setHueSatLum({m_hueSatLum.hue, m_hueSatLum.sat, value});
}

void ColorDialogState::setHueSat(int hue, int sat) { setHueSatLum({hue, sat, m_hueSatLum.lum}); }

void ColorDialogState::setHueSatLum(HueSatLum hueSatLum) {
  // Hue clamps here, as its spin box does, rather than wrapping round the turn.
  m_hueSatLum = {std::clamp(hueSatLum.hue, 0, kMaxHue), std::clamp(hueSatLum.sat, 0, kMaxSat),
                 std::clamp(hueSatLum.lum, 0, kMaxLum)};
  // The hue/sat/lum is not read back from this colour: rounding would shift the components the
  // user did not touch.
  m_color = FromHueSatLum(m_hueSatLum);
}

int ColorDialogState::red() const { return RedOf(m_color); }
int ColorDialogState::green() const { return GreenOf(m_color); }
int ColorDialogState::blue() const { return BlueOf(m_color); }

void ColorDialogState::selectBasicColor(std::size_t index) {
  if (index >= BasicColors().size()) return;
  selectCell(Grid::kBasic, index);
  setColor(BasicColors()[index]);
}

void ColorDialogState::selectCustomSlot(std::size_t slot) {
  if (slot >= m_slots.size()) return;
  selectCell(Grid::kCustom, slot);
  m_slotToFill = slot;
  // setColor would mask the empty mark down to 24 bits and show it as a colour, hence the check.
  if (HoldsColor(m_slots[slot])) setColor(m_slots[slot]);
}

void ColorDialogState::selectCell(Grid grid, std::size_t index) {
  m_selectedGrid = grid;
  m_selectedCell = index;
}

std::optional<std::size_t> ColorDialogState::selectedIn(Grid grid) const {
  // Before any choice the grid is kNone, so both grids report no cell.
  if (m_selectedGrid != grid) return std::nullopt;
  return m_selectedCell;
}

void ColorDialogState::addToCustomColors() {
  m_slots[m_slotToFill] = m_color;
  // Wraps round: with 16 slots, filling slot 15 makes slot 0 next.
  m_slotToFill = (m_slotToFill + 1) % m_slots.size();
  selectCell(Grid::kCustom, m_slotToFill);
}

}  // namespace tintora

/*
 * Keeps one colour in two forms, a packed word and hue, saturation and luminance, beside the
 * custom slots and the index of the slot to fill next. Channel edits change the word and derive
 * the other form from it; hue, saturation and luminance edits go the opposite way. Whichever form
 * was edited is the one kept as entered.
 */
#include "ui/color_dialog/color_dialog_state.h"

#include <algorithm>

namespace tintora {

namespace {

// With no empty slot left this gives 0, so the next colour added overwrites the first slot.
std::size_t FirstEmptySlot(const CustomColorSlots& slots) {
  const auto empty = std::find(slots.begin(), slots.end(), kEmptySlot);
  return empty == slots.end() ? 0 : static_cast<std::size_t>(empty - slots.begin());
}

// Anything with its top byte set, the empty mark included, is no colour to show.
bool HoldsColor(std::uint32_t slot) { return slot <= kMaxColor; }

}  // namespace

ColorDialogState::ColorDialogState(ColorWord color, const CustomColorSlots& slots)
    : m_slots(slots), m_slotToFill(FirstEmptySlot(slots)) {
  setColor(color);
}

void ColorDialogState::setColor(ColorWord color) {
  m_color = color & kMaxColor;
  m_hueSatLum = ToHueSatLum(m_color, m_hueSatLum.hue);
}

void ColorDialogState::setRed(int value) { setChannel(0, value); }
void ColorDialogState::setGreen(int value) { setChannel(8, value); }
void ColorDialogState::setBlue(int value) { setChannel(16, value); }

void ColorDialogState::setChannel(int shift, int value) {
  const auto channel = static_cast<ColorWord>(std::clamp(value, 0, kMaxChannel));
  // Clears the channel's byte, then puts the new one in: setGreen(300) on 0x00102030 clamps to 255
  // and gives 0x0010FF30.
  setColor((m_color & ~(ColorWord{0xFF} << shift)) | (channel << shift));
}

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
  // The word is derived but never converted back here, so rounding in it can't shift the values
  // just entered.
  m_color = FromHueSatLum(m_hueSatLum);
}

int ColorDialogState::red() const { return static_cast<int>(m_color & 0xFF); }
int ColorDialogState::green() const { return static_cast<int>((m_color >> 8) & 0xFF); }
int ColorDialogState::blue() const { return static_cast<int>((m_color >> 16) & 0xFF); }

void ColorDialogState::selectCustomSlot(std::size_t slot) {
  if (slot >= m_slots.size()) return;
  m_slotToFill = slot;
  // An empty slot still becomes the one to fill, while the current colour stays.
  if (HoldsColor(m_slots[slot])) setColor(m_slots[slot]);
}

void ColorDialogState::addToCustomColors() {
  m_slots[m_slotToFill] = m_color;
  // Moves on whether or not the next slot is taken, and from the last slot back to 0.
  m_slotToFill = (m_slotToFill + 1) % m_slots.size();
}

}  // namespace tintora

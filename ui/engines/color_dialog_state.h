#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "model/color_model.h"
#include "model/custom_colors.h"
#include "model/hue_sat_lum.h"

namespace tintora {

// The 48 basic colours as colour words, row by row.
const std::vector<ColorWord>& BasicColors();

// What the open colour dialog shows: the colour being chosen, as RGB and as hue/sat/lum, the 16
// custom colour slots and the one selected cell. No widget code, so that every edit can be checked
// on its own.
//
// The hue/sat/lum scale is coarser than RGB, so neither side is derived from the other more than
// the user asks for: a colour that was set or whose channels were edited is kept exactly and its
// hue/sat/lum follow it; an edit of hue, saturation or luminance keeps the other two as they were
// and the colour follows them. A grey keeps the hue shown before, so dragging the saturation to 0
// and back returns to the same hue.
class ColorDialogState {
 public:
  // The dialog opening on `color` with the given slots, with the cell of the colour selected:
  // its first basic cell, else the first slot that holds it. "Add to Custom Colors" first fills
  // the first empty slot, also when a slot shows the colour, so that reopening the dialog never
  // overwrites a colour kept earlier; with every slot taken it starts at slot 0.
  explicit ColorDialogState(ColorWord color = 0,
                            const CustomColorSlots& slots = EmptyCustomColorSlots());

  // The colour, kept exactly; only the low 24 bits are a colour. Like every edit below, it leaves
  // the selected cell as it is.
  void setColor(ColorWord color);

  // One channel, 0..kMaxChannel (clamped); the other two stay exactly as they are.
  void setRed(int value);
  void setGreen(int value);
  void setBlue(int value);

  // One or two components (clamped to 0..kMaxHue, 0..kMaxSat, 0..kMaxLum); the others stay as
  // they are.
  void setHue(int value);
  void setSat(int value);
  void setLum(int value);
  void setHueSat(int hue, int sat);

  ColorWord color() const { return m_color; }
  HueSatLum hueSatLum() const { return m_hueSatLum; }
  int red() const;
  int green() const;
  int blue() const;

  const CustomColorSlots& customSlots() const { return m_slots; }
  // The slot that "Add to Custom Colors" fills next.
  std::size_t slotToFill() const { return m_slotToFill; }

  // At most one cell of the two grids is selected; choosing a cell in one grid clears the other.
  std::optional<std::size_t> selectedBasicCell() const { return selectedIn(Grid::kBasic); }
  std::optional<std::size_t> selectedCustomCell() const { return selectedIn(Grid::kCustom); }

  // A click on basic cell `index`: it is selected and its colour becomes the current colour. A
  // cell past the last one is ignored.
  void selectBasicColor(std::size_t index);

  // A click on custom cell `slot`: it is selected and becomes the slot to fill, and a slot that
  // holds a colour also becomes the current colour. A click on an empty slot leaves the colour as
  // it is, so the user can pick the slot first and then add the colour being edited. A slot past
  // the last one is ignored.
  void selectCustomSlot(std::size_t slot);

  // Puts the current colour into the slot to fill and moves on to the next slot, from the last
  // back to the first; the selection moves there too, so that the dialog shows which slot fills
  // next, and the colour stays as it is.
  void addToCustomColors();

 private:
  enum class Grid { kNone, kBasic, kCustom };

  void setHueSatLum(HueSatLum hueSatLum);
  void selectCell(Grid grid, std::size_t index);
  std::optional<std::size_t> selectedIn(Grid grid) const;

  ColorWord m_color = 0;
  HueSatLum m_hueSatLum;
  CustomColorSlots m_slots;
  std::size_t m_slotToFill = 0;
  Grid m_selectedGrid = Grid::kNone;
  std::size_t m_selectedCell = 0;
};

}  // namespace tintora

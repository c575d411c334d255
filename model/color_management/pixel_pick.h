#pragma once

// What a pick of one screen pixel gives, and what the loupe says of it. Plain C++; no Qt.

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "model/color_management/display_profile.h"
#include "model/color_model.h"

namespace tintora {

// A pixel that no read could give: no monitor shows it, or the screen could not be read.
inline constexpr std::uint32_t kUnreadPixel = 0xFFFFFFFFu;

// A monitor's colour profile as its desktop publishes it: the profile where one is published and
// usable; why not where one is published and refused; neither where none is published.
struct MonitorProfile {
  std::shared_ptr<const DisplayProfile> profile;
  std::optional<ProfileRefusal> refusal;
};

// One line beneath the loupe's cells: a colour and what it is, or a note alone.
struct LoupeLine {
  // kApproximate: a note on a colour picked from a still image of the screen that the desktop
  // resampled, which gives the nearest of its pixels, not the screen's own.
  enum class Label { kScreen, kSrgb, kOutsideSrgb, kNoProfile, kUnusableProfile, kApproximate };
  Label label = Label::kScreen;
  std::optional<ColorWord> color;  // nothing for a note
  friend bool operator==(const LoupeLine&, const LoupeLine&) = default;
};

// A pick of one pixel: the colour the pick gives (kUnreadPixel stays as it is), and the loupe's
// lines for it. Where a profile is known, both values, the one the pick gives first, the sRGB one
// marked where it lies outside sRGB; in sRGB mode without a profile, the screen's value and why
// it is not converted; no lines where there is nothing to tell beyond the picked colour.
struct PixelPick {
  std::uint32_t color = kUnreadPixel;
  std::vector<LoupeLine> lines;
  friend bool operator==(const PixelPick&, const PixelPick&) = default;
};

// The pick of pixel, shown by a monitor with that profile: in sRGB mode its conversion, with one
// conversion serving the colour and the lines; a monitor without a usable profile is taken as
// sRGB.
PixelPick PickPixel(PickAs mode, std::uint32_t pixel, const MonitorProfile& profile);

}  // namespace tintora

/*
 * Builds the answer for one picked pixel, converting through the monitor's profile at most once so
 * that the picked colour and the loupe's lines cannot disagree.
 */
#include "model/color_management/pixel_pick.h"

namespace tintora {

PixelPick PickPixel(PickAs mode, std::uint32_t pixel, const MonitorProfile& profile) {
  using Label = LoupeLine::Label;
  if (pixel == kUnreadPixel) return {pixel, {}};
  // Conversion and lines use the low 24 bits, while screen mode returns the pixel unmasked.
  const ColorWord screenColor = pixel & kMaxColor;
  const LoupeLine screen{Label::kScreen, screenColor};
  if (!profile.profile) {
    if (mode == PickAs::kScreen) return {pixel, {}};
    return {
        pixel,
        {screen, {profile.refusal ? Label::kUnusableProfile : Label::kNoProfile, std::nullopt}}};
  }
  const ConvertedColor converted = profile.profile->toSrgb(screenColor);
  const LoupeLine srgb{converted.clipped ? Label::kOutsideSrgb : Label::kSrgb, converted.color};
  if (mode == PickAs::kSrgb) return {converted.color, {srgb, screen}};
  return {pixel, {screen, srgb}};
}

}  // namespace tintora

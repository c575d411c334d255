/*
 * Turns the portal's floating-point channels into one colour word, or into nothing if a channel is
 * NaN.
 */
#include "platform/portal/portal_color.h"

#include <algorithm>
#include <cmath>

#include "model/color_model.h"

namespace tintora {

std::optional<std::uint8_t> ChannelByte(double channel) {
  // Tested first, because clamp lets NaN through to lround. For ordinary values, 0.5 becomes 127.5
  // and rounds to 128.
  if (std::isnan(channel)) return std::nullopt;
  // Clamped before rounding, so that no value overflows the conversion.
  return static_cast<std::uint8_t>(std::lround(std::clamp(channel, 0.0, 1.0) * 255.0));
}

std::optional<std::uint32_t> ColorFromPortal(double red, double green, double blue) {
  const auto r = ChannelByte(red);
  const auto g = ChannelByte(green);
  const auto b = ChannelByte(blue);
  if (!r || !g || !b) return std::nullopt;
  return Rgb(*r, *g, *b);
}

}  // namespace tintora

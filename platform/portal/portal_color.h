#pragma once

#include <cstdint>
#include <optional>

namespace tintora {

// A channel of the portal's colour, 0 to 1, as a byte: rounded to nearest and clamped, since a
// colour-managed desktop may answer a hair outside the range. Nothing for NaN, which names no
// colour at all.
std::optional<std::uint8_t> ChannelByte(double channel);

// The portal's red, green and blue as the colour word 0x00BBGGRR; nothing when a channel is NaN.
std::optional<std::uint32_t> ColorFromPortal(double red, double green, double blue);

}  // namespace tintora

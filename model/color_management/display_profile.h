#pragma once

// A monitor's ICC profile and the way from its RGB to sRGB. Plain C++ over Little CMS 2; no Qt.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "model/color_model.h"

namespace tintora {

// Why a profile's bytes give no conversion.
enum class ProfileRefusal {
  kNotRgbDisplay,  // grey, CMYK, Lab, an abstract or device-link profile, a list of named colours
  kUnreadable,     // Little CMS cannot open it, or cannot build a transform from it
  kTruncated,      // fewer bytes than a header, or than its header says it has
  kTooLarge,       // more than kMaxProfileBytes
};

// Monitor profiles are a few kilobytes; a calibration with large tables stays well below this.
inline constexpr std::size_t kMaxProfileBytes = std::size_t{16} * 1024 * 1024;

// A colour converted to sRGB: the nearest sRGB colour word, and whether a channel lay outside
// sRGB by more than its rounding, so that the colour word is not the colour the pixel stands for.
struct ConvertedColor {
  ColorWord color = 0;
  bool clipped = false;
  friend bool operator==(const ConvertedColor&, const ConvertedColor&) = default;
};

class DisplayProfile;

// What a profile's bytes give: the profile, or why not.
struct OpenedProfile {
  std::shared_ptr<const DisplayProfile> profile;         // null when refused
  ProfileRefusal refusal = ProfileRefusal::kUnreadable;  // why, when profile is null
};

// Reads a profile from its bytes as a monitor's profile; any bytes at all, never throws.
OpenedProfile OpenDisplayProfile(std::span<const std::uint8_t> bytes);

// An opened RGB display profile with its transform to sRGB, relative colorimetric, in floating
// point; built once, immutable, and safe to convert with from any thread.
class DisplayProfile {
 public:
  ~DisplayProfile();
  DisplayProfile(const DisplayProfile&) = delete;
  DisplayProfile& operator=(const DisplayProfile&) = delete;

  // The profile's description tag, in UTF-8 (English where it holds several); may be empty.
  const std::string& description() const { return m_description; }

  // The pixel's colour word, as the monitor shows it, in sRGB.
  ConvertedColor toSrgb(ColorWord screen) const;

 private:
  friend OpenedProfile OpenDisplayProfile(std::span<const std::uint8_t> bytes);
  DisplayProfile(void* context, void* transform, std::string description);

  void* m_context;    // cmsContext: the transform's own, so that its errors go nowhere
  void* m_transform;  // cmsHTRANSFORM
  std::string m_description;
};

// What a pick gives: the pixel as the screen holds it, or the sRGB colour it stands for.
enum class PickAs { kScreen, kSrgb };

// A monitor's profile as last published: reopened only when its bytes change, so that a pick
// converts through a transform built once.
class ProfileSlot {
 public:
  // The published bytes, or nothing where none are published. True when they differ from the
  // last ones.
  bool update(std::optional<std::vector<std::uint8_t>> bytes);
  // Published, but with more than kMaxProfileBytes, which the reader did not fetch. True when
  // that differs from before.
  bool updateTooLarge();

  // Whether any bytes are published.
  bool published() const { return m_bytes.has_value() || m_tooLarge; }
  // Null when nothing is published or the bytes were refused.
  const std::shared_ptr<const DisplayProfile>& profile() const { return m_opened.profile; }
  // Why the published bytes give no profile; nothing when they do or none are published.
  std::optional<ProfileRefusal> refusal() const;

 private:
  std::optional<std::vector<std::uint8_t>> m_bytes;
  bool m_tooLarge = false;
  OpenedProfile m_opened;
};

}  // namespace tintora

#include "model/color_management/display_profile.h"

#include <lcms2.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <type_traits>
#include <utility>

namespace tintora {
namespace {

// The ICC header: the profile's size in its first four bytes, the tag count after its 128.
constexpr std::size_t kHeaderBytes = 128;
constexpr std::size_t kTagEntryBytes = 12;
// Where the header holds 'acsp', which every profile carries.
constexpr std::size_t kMagicAt = 36;
// A menu entry names the profile: a description longer than this is cut.
constexpr std::size_t kMaxDescriptionCharacters = 80;

std::uint32_t BigEndian32(std::span<const std::uint8_t> bytes, std::size_t at) {
  return (std::uint32_t{bytes[at]} << 24) | (std::uint32_t{bytes[at + 1]} << 16) |
         (std::uint32_t{bytes[at + 2]} << 8) | std::uint32_t{bytes[at + 3]};
}

// Why the bytes cannot be a profile, from what the header and the tag table say of their length,
// before Little CMS reads them; nothing where they are all there, and declared then holds the
// profile's own length (bytes beyond it are not the profile's).
std::optional<ProfileRefusal> CheckLength(std::span<const std::uint8_t> bytes,
                                          std::size_t& declared) {
  if (bytes.size() > kMaxProfileBytes) return ProfileRefusal::kTooLarge;
  if (bytes.size() < kHeaderBytes + 4) return ProfileRefusal::kTruncated;
  declared = BigEndian32(bytes, 0);
  if (declared > kMaxProfileBytes) return ProfileRefusal::kTooLarge;
  if (declared > bytes.size()) return ProfileRefusal::kTruncated;
  if (declared < kHeaderBytes + 4) return ProfileRefusal::kUnreadable;
  const std::size_t tags = BigEndian32(bytes, kHeaderBytes);
  if (tags > (declared - kHeaderBytes - 4) / kTagEntryBytes) return ProfileRefusal::kTruncated;
  for (std::size_t i = 0; i < tags; ++i) {
    const std::size_t entry = kHeaderBytes + 4 + i * kTagEntryBytes;
    const std::size_t offset = BigEndian32(bytes, entry + 4);
    const std::size_t size = BigEndian32(bytes, entry + 8);
    if (offset > declared || size > declared - offset) return ProfileRefusal::kTruncated;
  }
  return std::nullopt;
}

void IgnoreError(cmsContext, cmsUInt32Number, const char*) {}

// From the header's own bytes: Little CMS hands them out as enums, which a signature it does not
// know would leave without a valid value.
bool IsRgbDisplay(std::span<const std::uint8_t> bytes) {
  const std::uint32_t kind = BigEndian32(bytes, 12);
  const std::uint32_t space = BigEndian32(bytes, 16);
  const std::uint32_t pcs = BigEndian32(bytes, 20);
  // A colour space profile (sRGB, Display P3 and their like) describes a display as well.
  return space == cmsSigRgbData && (kind == cmsSigDisplayClass || kind == cmsSigColorSpaceClass) &&
         (pcs == cmsSigXYZData || pcs == cmsSigLabData);
}

void AppendUtf8(std::string& text, char32_t c) {
  if (c < 0x80) {
    text += static_cast<char>(c);
  } else if (c < 0x800) {
    text += static_cast<char>(0xC0 | (c >> 6));
    text += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    text += static_cast<char>(0xE0 | (c >> 12));
    text += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    text += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    text += static_cast<char>(0xF0 | (c >> 18));
    text += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    text += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    text += static_cast<char>(0x80 | (c & 0x3F));
  }
}

// Only what a menu can show in one line: no control characters, no broken code points.
bool Printable(char32_t c) {
  return c >= 0x20 && c != 0x7F && !(c >= 0x80 && c < 0xA0) && !(c >= 0xD800 && c < 0xE000) &&
         c <= 0x10FFFF;
}

std::string Description(cmsHPROFILE profile) {
  const cmsUInt32Number bytes =
      cmsGetProfileInfo(profile, cmsInfoDescription, "en", "US", nullptr, 0);
  if (bytes < sizeof(wchar_t)) return {};
  std::vector<wchar_t> wide(bytes / sizeof(wchar_t) + 1, L'\0');
  cmsGetProfileInfo(profile, cmsInfoDescription, "en", "US", wide.data(),
                    static_cast<cmsUInt32Number>(wide.size() * sizeof(wchar_t)));
  std::string text;
  std::size_t characters = 0;
  for (const wchar_t c : wide) {
    if (c == L'\0' || characters == kMaxDescriptionCharacters) break;
    const auto code = static_cast<char32_t>(c);
    AppendUtf8(text, Printable(code) ? code : U' ');
    ++characters;
  }
  // Trailing blanks, which fixed-length tags often carry, say nothing.
  text.erase(text.find_last_not_of(' ') + 1);
  return text;
}

// A channel from 0..1 to 0..255, and whether it lay outside by more than its rounding.
int Channel(double value, bool& clipped) {
  if (std::isnan(value)) {
    clipped = true;
    return 0;
  }
  const double scaled = value * kMaxChannel;
  if (scaled <= -0.5 || scaled >= kMaxChannel + 0.5) clipped = true;
  return static_cast<int>(std::lround(std::clamp(scaled, 0.0, double{kMaxChannel})));
}

struct ProfileCloser {
  void operator()(void* profile) const { cmsCloseProfile(profile); }
};
using ProfileHandle = std::unique_ptr<void, ProfileCloser>;

struct ContextDeleter {
  void operator()(cmsContext context) const { cmsDeleteContext(context); }
};
using ContextHandle = std::unique_ptr<std::remove_pointer_t<cmsContext>, ContextDeleter>;

}  // namespace

DisplayProfile::DisplayProfile(void* context, void* transform, std::string description)
    : m_context(context), m_transform(transform), m_description(std::move(description)) {}

DisplayProfile::~DisplayProfile() {
  cmsDeleteTransform(static_cast<cmsHTRANSFORM>(m_transform));
  cmsDeleteContext(static_cast<cmsContext>(m_context));
}

ConvertedColor DisplayProfile::toSrgb(ColorWord screen) const {
  const std::array<double, 3> in = {RedOf(screen) / double{kMaxChannel},
                                    GreenOf(screen) / double{kMaxChannel},
                                    BlueOf(screen) / double{kMaxChannel}};
  std::array<double, 3> out = {};
  cmsDoTransform(static_cast<cmsHTRANSFORM>(m_transform), in.data(), out.data(), 1);
  ConvertedColor converted;
  converted.color = Rgb(Channel(out[0], converted.clipped), Channel(out[1], converted.clipped),
                        Channel(out[2], converted.clipped));
  return converted;
}

OpenedProfile OpenDisplayProfile(std::span<const std::uint8_t> bytes) {
  std::size_t declared = 0;
  if (const auto refusal = CheckLength(bytes, declared)) return {nullptr, *refusal};
  ContextHandle context(cmsCreateContext(nullptr, nullptr));
  if (!context) return {nullptr, ProfileRefusal::kUnreadable};
  cmsSetLogErrorHandlerTHR(context.get(), IgnoreError);
  if (BigEndian32(bytes, kMagicAt) != cmsMagicNumber) return {nullptr, ProfileRefusal::kUnreadable};
  if (!IsRgbDisplay(bytes)) return {nullptr, ProfileRefusal::kNotRgbDisplay};
  const ProfileHandle monitor(cmsOpenProfileFromMemTHR(context.get(), bytes.data(),
                                                       static_cast<cmsUInt32Number>(declared)));
  if (!monitor) return {nullptr, ProfileRefusal::kUnreadable};
  const ProfileHandle srgb(cmsCreate_sRGBProfileTHR(context.get()));
  if (!srgb) return {nullptr, ProfileRefusal::kUnreadable};
  // Floating point on both sides: Little CMS then leaves a colour outside sRGB unclipped, so
  // that the conversion can tell.
  cmsHTRANSFORM transform =
      cmsCreateTransformTHR(context.get(), monitor.get(), TYPE_RGB_DBL, srgb.get(), TYPE_RGB_DBL,
                            INTENT_RELATIVE_COLORIMETRIC, cmsFLAGS_NOCACHE);
  if (transform == nullptr) return {nullptr, ProfileRefusal::kUnreadable};
  std::string description = Description(monitor.get());
  auto* profile = new DisplayProfile(context.release(), transform, std::move(description));
  return {std::shared_ptr<const DisplayProfile>(profile), ProfileRefusal::kUnreadable};
}

bool ProfileSlot::update(std::optional<std::vector<std::uint8_t>> bytes) {
  if (!m_tooLarge && bytes == m_bytes) return false;
  m_tooLarge = false;
  m_bytes = std::move(bytes);
  m_opened = m_bytes ? OpenDisplayProfile(*m_bytes) : OpenedProfile{};
  return true;
}

bool ProfileSlot::updateTooLarge() {
  if (m_tooLarge) return false;
  m_tooLarge = true;
  m_bytes.reset();
  m_opened = {nullptr, ProfileRefusal::kTooLarge};
  return true;
}

std::optional<ProfileRefusal> ProfileSlot::refusal() const {
  if (!published() || m_opened.profile) return std::nullopt;
  return m_opened.refusal;
}

}  // namespace tintora

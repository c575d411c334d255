#include "platform/system_colors.h"

#include <QGuiApplication>
#include <QPalette>
#include <iterator>
#include <optional>

namespace tintora {
namespace {

struct PaletteRole {
  QPalette::ColorGroup group;
  QPalette::ColorRole role;
};

struct SysColorRow {
  // Where the colour comes from while an application is running; nothing for the elements that
  // the palette has no role for.
  std::optional<PaletteRole> palette;
  // The classic desktop scheme's colour: for the elements without a role, and for every element
  // before an application exists.
  std::uint32_t classic;
};

constexpr std::uint32_t Rgb(int r, int g, int b) {
  return static_cast<std::uint32_t>(r) | static_cast<std::uint32_t>(g) << 8 |
         static_cast<std::uint32_t>(b) << 16;
}

constexpr PaletteRole Active(QPalette::ColorRole role) { return {QPalette::Active, role}; }
constexpr PaletteRole Disabled(QPalette::ColorRole role) { return {QPalette::Disabled, role}; }

const SysColorRow kSysColors[] = {
    {std::nullopt, Rgb(212, 208, 200)},                       // 0 scroll bar track
    {std::nullopt, Rgb(58, 110, 165)},                        // 1 desktop background
    {std::nullopt, Rgb(10, 36, 106)},                         // 2 active title bar
    {std::nullopt, Rgb(128, 128, 128)},                       // 3 inactive title bar
    {Active(QPalette::Window), Rgb(212, 208, 200)},           // 4 menu: Qt menus fill with Window
    {Active(QPalette::Base), Rgb(255, 255, 255)},             // 5 window background: lists, edits
    {std::nullopt, Rgb(0, 0, 0)},                             // 6 window frame line
    {Active(QPalette::WindowText), Rgb(0, 0, 0)},             // 7 menu text
    {Active(QPalette::Text), Rgb(0, 0, 0)},                   // 8 text on the window background
    {std::nullopt, Rgb(255, 255, 255)},                       // 9 active title text
    {std::nullopt, Rgb(212, 208, 200)},                       // 10 active window border
    {std::nullopt, Rgb(212, 208, 200)},                       // 11 inactive window border
    {Active(QPalette::Dark), Rgb(128, 128, 128)},             // 12 workspace: Qt's MDI area
    {Active(QPalette::Highlight), Rgb(10, 36, 106)},          // 13 selection background
    {Active(QPalette::HighlightedText), Rgb(255, 255, 255)},  // 14 selection text
    {Active(QPalette::Button), Rgb(212, 208, 200)},           // 15 button face
    {Active(QPalette::Dark), Rgb(128, 128, 128)},             // 16 button shadow
    {Disabled(QPalette::Text), Rgb(128, 128, 128)},           // 17 grey text
    {Active(QPalette::ButtonText), Rgb(0, 0, 0)},             // 18 button text
    {std::nullopt, Rgb(212, 208, 200)},                       // 19 inactive title text
    {Active(QPalette::Light), Rgb(255, 255, 255)},            // 20 button highlight
    {Active(QPalette::Shadow), Rgb(64, 64, 64)},              // 21 3D dark shadow
    {Active(QPalette::Midlight), Rgb(212, 208, 200)},         // 22 3D light
    {Active(QPalette::ToolTipText), Rgb(0, 0, 0)},            // 23 tooltip text
    {Active(QPalette::ToolTipBase), Rgb(255, 255, 225)},      // 24 tooltip background
    {std::nullopt, Rgb(181, 181, 181)},                       // 25 no element: alternate face
    {Active(QPalette::Link), Rgb(0, 0, 128)},                 // 26 hot-tracked item, hyperlink
    {std::nullopt, Rgb(166, 202, 240)},                       // 27 active title gradient end
    {std::nullopt, Rgb(192, 192, 192)},                       // 28 inactive title gradient end
    {Active(QPalette::Highlight), Rgb(10, 36, 106)},          // 29 highlighted menu item
    {Active(QPalette::Window), Rgb(212, 208, 200)},           // 30 menu bar
};

std::uint32_t ToColorWord(const QColor& color) {
  return Rgb(color.red(), color.green(), color.blue());
}

}  // namespace

std::uint32_t GetSysColor(int index) {
  constexpr int kCount = static_cast<int>(std::size(kSysColors));
  if (index < 0 || index >= kCount) return 0;
  const SysColorRow& row = kSysColors[index];
  if (!row.palette || QGuiApplication::instance() == nullptr) return row.classic;
  return ToColorWord(QGuiApplication::palette().color(row.palette->group, row.palette->role));
}

}  // namespace tintora
